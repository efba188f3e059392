/*
 * Defines the fleet's for-sale list as a ListWindow whose configuration keeps only vehicles whose
 * Disponibile flag equals kYes and sends a pick to the fleet editor.
 */
#include "disponibili.h"

#include "core/schedaautomezzo.h"
#include "trovaflotta.h"

#include "ui/controls.h"
#include "core/text.h"
#include "ui/windownames.h"

namespace motrivo {
namespace {

const PickTarget FleetEditor[] = {{"", kTfrmFlotta, {}, true}};

}  // namespace

const ListConfig& TfrmDisponibili::Config()
{
    // A function-local static: built on the first call, then the same object for every window.
    static const ListConfig config{
        .formName = QStringLiteral("frmDisponibili"),
        .caption = QStringLiteral(" Riepilogo automezzi in vendita"),
        .fileName = QLatin1String(FlottaArchive),
        .layout = &TSchedaAutomezzo(),
        .line = VehicleLine,
        .countLabel = false,
        .printTitle = QStringLiteral("Riepilogo automezzi in vendita"),
        .filter = FlagIs(TSchedaAutomezzo(), "Disponibile", kYes),
        .targets = FleetEditor,
    };
    return config;
}

TfrmDisponibili::TfrmDisponibili(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

void OpenDisponibili(QWidget* owner)
{
    OpenListWindow<TfrmDisponibili>(owner);
}

}  // namespace motrivo
