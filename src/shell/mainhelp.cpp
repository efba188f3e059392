/*
 * Builds the main help text once, at static initialization, from a list of paragraphs. The text
 * opens with an introduction, gives one paragraph per section of the program, adds notes on
 * export, access, portable use and shared network use, and ends with a closing line.
 */
#include "avvio.h"

#include <QStringList>

namespace motrivo {
namespace {

// Puts an empty line between paragraphs, using CR LF line endings, and adds nothing after the last
// one; the list A, B becomes A, CR LF CR LF, B.
QString joinParagraphs(const QStringList& paragraphs)
{
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace

// A paragraph is added, removed or moved by editing this list alone. The list order is the order
// in which the help reads, and each entry stays a single paragraph however long it is.
const QString MainHelpText = joinParagraphs({
    QStringLiteral("Motrivo 3.0 è una suite di applicazioni che interagiscono tra loro per la gestione "
                   "completa di una piccola officina di autoriparazione: anagrafiche, magazzino, attrezzature, "
                   "scadenze e documenti. Ogni sezione si apre dal menu principale e, alla chiusura, riporta al menu."),
    QStringLiteral("Anagrafica Clienti: la scheda del cliente raccoglie i dati anagrafici, il codice destinatario per la "
                   "fatturazione elettronica, i recapiti, il codice fiscale, la partita IVA, la carta di credito e "
                   "l'IBAN, il veicolo del cliente e le annotazioni. Premere Nuovo per preparare una scheda e Salva per "
                   "archiviarla. Il flag Ricontatta inserisce il cliente nell'elenco dei clienti da ricontattare. "
                   "Duplica aiuta a registrare un cliente con più veicoli. La ricerca ammette più filtri insieme. "
                   "Ogni scheda può avere tre allegati. I pulsanti di controllo verificano codice fiscale, partita IVA "
                   "(indicando anche l'ufficio che l'ha rilasciata), carta e IBAN; il pulsante e-mail prepara un "
                   "messaggio. La scheda si stampa, si esporta in PDF e l'archivio si esporta in Excel."),
    QStringLiteral("Parco Automezzi: la scheda del veicolo aziendale riporta sinistri, assicurazione, conducente e "
                   "allegati. Sono obbligatori Tipo veicolo, Marca, Modello e Targa. Le frecce scorrono l'archivio, "
                   "la ricerca trova un veicolo, il flag In vendita alimenta l'elenco dei veicoli disponibili; "
                   "stampa, PDF ed esportazione in Excel completano la sezione."),
    QStringLiteral("Anagrafica Fornitori: la scheda del fornitore riporta i dati anagrafici, gli articoli acquistati e le "
                   "condizioni di fornitura, con il flag Ricontatta, Duplica, la ricerca, gli allegati, i pulsanti di "
                   "controllo, la stampa, il PDF e l'esportazione in Excel."),
    QStringLiteral("Inventario Attrezzature: ogni attrezzatura ha la sua scheda, con il fornitore importato "
                   "dall'anagrafica, gli allegati e la data della prossima verifica; l'elenco delle verifiche in "
                   "scadenza e il valore totale delle attrezzature si consultano con un clic. Sono disponibili Nuovo, "
                   "Duplica, le frecce, la ricerca, la stampa e l'esportazione in Excel."),
    QStringLiteral("Magazzino Autoricambi: la scheda dell'articolo riporta prezzi, giacenza e scorta minima. Il "
                   "pulsante di calcolo ricava il prezzo con IVA, un avviso segnala la giacenza sotto la scorta minima, "
                   "la categoria serve agli inventari parziali. Le ricerche ammettono chiavi parziali, il pulsante web "
                   "cerca l'articolo in rete, ogni scheda ha tre allegati e l'archivio si esporta in Excel."),
    QStringLiteral("Inventario Merce: visualizza le giacenze del magazzino, anche filtrate per categoria, e stampa "
                   "l'inventario con il suo valore totale."),
    QStringLiteral("Pneumatici in deposito: la scheda del pneumatico riporta il proprietario, il veicolo su cui è "
                   "montato e il flag In deposito; l'elenco degli interventi in scadenza, la stampa della ricevuta e "
                   "dell'etichetta, la ricerca, gli allegati e l'esportazione in Excel completano la sezione."),
    QStringLiteral("Scadenzario Manutenzioni: lo scadenzario è annuale. Ogni appuntamento richiede data, ora e cliente, "
                   "si può ripetere, importare il cliente dall'anagrafica e indicare i giorni di preavviso: "
                   "all'apertura lo scadenzario avvisa degli appuntamenti imminenti. Il flag Da confermare, gli elenchi "
                   "delle manutenzioni eseguite e da eseguire, le viste per giorno e per mese, la ricerca e "
                   "l'esportazione in Excel completano la sezione."),
    QStringLiteral("Schede di Lavoro: la scheda accompagna il veicolo in officina, con lo stato della lavorazione e il "
                   "flag Riconsegnato. Nuovo numera automaticamente la scheda partendo da 1 o dal numero scelto; il "
                   "cliente si importa dall'anagrafica. La scheda si stampa, si cerca e si esporta in Excel."),
    QStringLiteral("Riepilogo Schede di Lavoro: calcola gli incassi di un periodo ed elenca le schede emesse."),
    QStringLiteral("Emissione Preventivi: il preventivo riporta il logo e i dati della ditta emittente, che restano "
                   "memorizzati da un'apertura all'altra; la numerazione, gli sconti di riga, i dati del veicolo, la "
                   "ricerca e l'elenco dei preventivi in sospeso completano la sezione."),
    QStringLiteral("Emissione DDT: si sceglie l'anno, si importano articoli (con o senza scarico della giacenza) e "
                   "cliente; i dati della ditta emittente restano memorizzati alla chiusura. Il flag Consegnato e "
                   "l'elenco dei carichi non ancora consegnati, i dati del trasporto, la numerazione automatica da 1 "
                   "o dal numero scelto, il logo, l'IVA con il flag di esenzione, importi in euro fino a quattro "
                   "decimali e totali arrotondati al centesimo, gli sconti di riga, la ricerca e l'esportazione in "
                   "Excel completano la sezione."),
    QStringLiteral("Emissione Fatture Proforma: si importano cliente e articoli. La fattura proforma non ha valore "
                   "fiscale: al momento del pagamento va emessa la fattura elettronica. Il logo, la numerazione dal "
                   "numero scelto, la numerazione annuale con o senza l'anno, l'IVA con il flag di esenzione, la nota "
                   "sulla privacy a piè di pagina, il flag Saldata, gli sconti di riga, la ricerca e i riepiloghi "
                   "mensile, trimestrale e annuale completano la sezione."),
    QStringLiteral("Statistiche fatturato: scelto l'anno, mostra gli incassi mensili IVA compresa, arrotondati "
                   "all'euro, come dodici barre tridimensionali o come torta, e stampa il grafico."),
    QStringLiteral("Ogni archivio si può esportare in un file leggibile da Microsoft Excel."),
    QStringLiteral("Accesso: il programma si apre con una password, che si cambia con il pulsante Cambia password "
                   "della finestra di accesso. La password iniziale per il primo accesso è OFFICINA."),
    QStringLiteral("Il programma funziona anche da un'unità rimovibile: basta copiarne la cartella, che contiene tutti "
                   "gli archivi e ne costituisce quindi anche la copia di sicurezza."),
    QStringLiteral("In una rete locale la cartella del programma si può condividere, così che più postazioni lavorino "
                   "sugli stessi archivi."),
    QStringLiteral("Buon lavoro con Motrivo 3.0!"),
});

}  // namespace motrivo
