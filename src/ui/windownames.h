#pragma once
// The class names of the long-lived windows, as the window registry knows
// them. The tables that write into a window (pickers, attachments, dates) or
// open one (menu tiles, startup) name it from here: a name written wrong
// stops the build instead of making a pick that writes nowhere.
namespace motrivo {

inline constexpr const char* kTfrmAvvio = "TfrmAvvio";
inline constexpr const char* kTfrmCambiaPassword = "TfrmCambiaPassword";
inline constexpr const char* kTfrmClienti = "TfrmClienti";
inline constexpr const char* kTfrmFornitori = "TfrmFornitori";
inline constexpr const char* kTfrmMagazzino = "TfrmMagazzino";
inline constexpr const char* kTfrmAttrezzature = "TfrmAttrezzature";
inline constexpr const char* kTfrmMenuRiepilogo = "TfrmMenuRiepilogo";
inline constexpr const char* kTfrmMenuLavoro = "TfrmMenuLavoro";
inline constexpr const char* kTfrmLavoro = "TfrmLavoro";
inline constexpr const char* kTfrmMenuRiepLavoro = "TfrmMenuRiepLavoro";
inline constexpr const char* kTfrmPreventiviBrevi = "TfrmPreventiviBrevi";
inline constexpr const char* kTfrmMenuDDT = "TfrmMenuDDT";
inline constexpr const char* kTfrmDDT = "TfrmDDT";
inline constexpr const char* kTfrmMenuFatture = "TfrmMenuFatture";
inline constexpr const char* kTfrmFatture = "TfrmFatture";
inline constexpr const char* kTfrmStatistiche = "TfrmStatistiche";
inline constexpr const char* kTfrmFlotta = "TfrmFlotta";
inline constexpr const char* kTfrmDepositoPne = "TfrmDepositoPne";
inline constexpr const char* kTfrmScadenzario = "TfrmScadenzario";

// Dialogs a lower section opens through the table of openers (dialogs()).
inline constexpr const char* kTfrmTrovaFlotta = "TfrmTrovaFlotta";

}  // namespace motrivo
