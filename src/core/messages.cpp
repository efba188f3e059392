#include "messages.h"

namespace motrivo {

const QString MsgArchiveAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
const QString MsgExportFailed = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il file di Excel non sia gi\u00E0 aperto.");
const QString MsgSearchEmptyList = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
const QString MsgArchiveEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString MsgChangesSaved =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString MsgRecordInserted = QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio.");
const QString MsgDuplicateNeedsSave = QStringLiteral(
    "Attenzione: la duplicazione di una scheda pu\u00F2 avvenire soltanto dopo che questa \u00E8 stata "
    "inserita in archivio.");
const QString MsgDuplicateReady = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
    "Al termine premere Salva per inserire la scheda in archivio.");
const QString MsgExportConfirm = QStringLiteral(
    "L'esportazione dei dati in Excel pu\u00F2 richiedere diversi minuti a seconda del numero di schede "
    "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString MsgExportDone = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
const QString MsgPdfDone = QStringLiteral(
    "L'esportazione della scheda in PDF \u00E8 terminata con successo.\r\n\r\nSi vuole aprire il file?");
const QString MsgYearFourDigits = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
const QString MsgInvalidDate = QStringLiteral(
    "Attenzione: la data indicata non esiste.\n\r\n\r"
    "Per poter salvare la scheda \u00E8 necessario indicare una data valida nel formato gg/mm/anno.");
// Decoded at startup from the narrow literal, which fromUtf8 reads as UTF-8, rather than written
// as a second QStringLiteral, so the text exists in one place only.
const QString MsgCustomerRequired = QString::fromUtf8(kMsgCustomerRequired);
const QString MsgSelectArticle = QStringLiteral(
    "Attenzione: selezionare un articolo dall'elenco prima di premere il pulsante di importazione.");
const QString MsgQuantityOverStock = QStringLiteral(
    "Attenzione: la quantit\u00E0 da scaricare non pu\u00F2 essere superiore alla giacenza in magazzino.\n\r\n\r"
    "Indicare una quantit\u00E0 inferiore oppure utilizzare il pulsante per importare l'articolo senza "
    "aggiornare la giacenza.");

const QString MsgPdfFailed = QStringLiteral(
    "Attenzione: il sistema non permette di creare il file PDF.\n\r\n\r"
    "Accertarsi che il file non sia gi\u00E0 aperto e di possedere i privilegi di scrittura nella cartella "
    "di installazione del programma.");
const QString MsgPrintFailed = QStringLiteral(
    "Attenzione: il sistema non permette di stampare il documento.\n\r\n\r"
    "Accertarsi che la stampante sia collegata e disponibile.");

QString MsgTotalsFailed(int line)
{
    const QString head = QStringLiteral("Attenzione: impossibile calcolare i totali.\n\r\n\r");
    // Zero or any negative line gives the VAT-rate text. A positive line is named by its plain
    // number, so 7 ends the text with "della riga 7.".
    if (line <= 0)
        return head + QStringLiteral("Verificare l'aliquota IVA.");
    return head + QStringLiteral("Verificare quantit\u00E0, prezzo, sconto e importo della riga ")
        + QString::number(line) + u'.';
}

}  // namespace motrivo
