#include "startup.h"

#include "common/registry.h"
#include "common/resources.h"
#include "common/widgets.h"
#include "common/windowkinds.h"
#include "common/windownames.h"
#include "invoices/fatture.h"
#include "jobcards/lavoro.h"
#include "jobcards/menulavoro.h"
#include "jobcards/menurieplavoro.h"
#include "invoices/menufatture.h"
#include "invoices/statistiche.h"
#include "quotes/preventivibrevi.h"
#include "registries/clienti.h"
#include "registries/fornitori.h"
#include "shell/avvio.h"
#include "shell/password.h"
#include "transport/ddt.h"
#include "transport/menuddt.h"
#include "vehicles/depositopne.h"
#include "vehicles/flotta.h"
#include "vehicles/scadenzario.h"
#include "vehicles/trovaflotta.h"
#include "warehouse/attrezzature.h"
#include "warehouse/magazzino.h"
#include "warehouse/menuriepilogo.h"

#include <QApplication>

namespace motrivo {
namespace {

// Sections still to be built: their long-lived window with its caption,
// empty, closing back to the main menu. One that a menu already writes into
// has the hidden labels the menu writes, so that what it hands over can be
// seen until the window itself takes their place.
struct PendingSection {
    const char* window;
    const char* form;
    const char* title;
    const char* labels = nullptr;  // hidden labels, blank-separated
};
constexpr PendingSection PendingSections[] = {
    {kTfrmClienti, "frmClienti", "Anagrafica Clienti"},
    {kTfrmFornitori, "frmFornitori", "Anagrafica Fornitori"},
    {kTfrmMagazzino, "frmMagazzino", "Magazzino Autoricambi"},
    {kTfrmAttrezzature, "frmAttrezzature", "Inventario Attrezzature"},
    {kTfrmMenuRiepilogo, "frmMenuRiepilogo", "Inventario Merce"},
    {kTfrmPreventiviBrevi, "frmPreventiviBrevi", "Emissione Preventivi"},
};

template <class T>
void add()
{
    windows().add(QString::fromLatin1(T::staticMetaObject.className()), [] { return new T; });
}

}  // namespace

void PrepareProcess()
{
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
}

void RegisterDialogs()
{
    dialogs().add(QLatin1String(kTfrmTrovaFlotta), OpenTrovaFlotta);
}

void RegisterWindows()
{
    add<TfrmPassword>();
    add<TfrmCambiaPassword>();
    add<TfrmAvvio>();
    add<TfrmClienti>();
    add<TfrmFornitori>();
    add<TfrmMagazzino>();
    add<TfrmMenuRiepilogo>();
    add<TfrmAttrezzature>();
    add<TfrmMenuLavoro>();
    add<TfrmMenuRiepLavoro>();
    add<TfrmLavoro>();
    add<TfrmFlotta>();
    add<TfrmScadenzario>();
    add<TfrmDepositoPne>();
    add<TfrmPreventiviBrevi>();
    add<TfrmMenuFatture>();
    add<TfrmStatistiche>();
    add<TfrmMenuDDT>();
    add<TfrmDDT>();
    add<TfrmFatture>();
    RegisterDialogs();
    for (const PendingSection& s : PendingSections) {
        const QString window = QLatin1String(s.window);
        if (windows().has(window))
            continue;
        windows().add(window, [s] {
            auto* w = new SectionWindow(QLatin1String(s.form), SectionCaption(QString::fromUtf8(s.title)));
            w->resize(1024, 700);
            if (s.labels)
                for (const QString& name : QString::fromLatin1(s.labels).split(u' ', Qt::SkipEmptyParts))
                    Named<QLabel>(w, name)->hide();
            return w;
        });
    }
}

void StartUp()
{
    QApplication::setApplicationName(QStringLiteral("Motrivo 3.0"));
    InitResources();
    RegisterWindows();
    windows().get<TfrmPassword>()->show();
}

}  // namespace motrivo
