/*
 * Brings the program up in a fixed order. PrepareProcess runs before the application object
 * exists. StartUp then names the application, installs the Italian locale and Qt's Italian texts,
 * and loads the resources. Next it fills the window registry with a factory per window class and
 * adds the dialog opener. Last, it takes the password window from the registry and shows it.
 */
#include "startup.h"

#include "ui/registry.h"
#include "ui/resources.h"
#include "ui/windownames.h"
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
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace motrivo {
namespace {

// Each factory is keyed by the class name in T's meta-object, so the key is exactly the class
// name; the lambda makes a new T each time it is called.
template <class T>
void add()
{
    windows().add(QString::fromLatin1(T::staticMetaObject.className()), [] { return new T; });
}

}  // namespace

void PrepareProcess()
{
    // Qt reads this attribute only if it is set before QCoreApplication is constructed, which is
    // why it sits apart from StartUp.
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
}

void RegisterDialogs()
{
    dialogs().add(QLatin1String(kTfrmTrovaFlotta), OpenTrovaFlotta);
}

void SpeakItalian(const QString& translations)
{
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    // Before any window exists: a widget takes the default locale when made.
    QLocale::setDefault(italian);
    // The translator is parented to the application, which then owns it. A failed load deletes it
    // at once, so no empty translator is installed.
    auto* translator = new QTranslator(qApp);
    if (translator->load(italian, QStringLiteral("qtbase"), QStringLiteral("_"), translations))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

void SpeakItalian()
{
    SpeakItalian(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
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
    // The dialog opener goes in after the window factories, so both tables are filled before any
    // window is shown.
    RegisterDialogs();
}

void StartUp()
{
    QApplication::setApplicationName(QStringLiteral("Motrivo 3.0"));
    SpeakItalian();
    InitResources();
    RegisterWindows();
    // This needs the factories registered just above: asking for the password window before
    // RegisterWindows would find no factory for it.
    windows().get<TfrmPassword>()->show();
}

}  // namespace motrivo
