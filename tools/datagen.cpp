/*
 * Fills a folder with generated archives and settings for the workshop program. A fixed table of
 * sections pairs each archive file with its record layout, a record count at scale 1 and a fill
 * function. GenerateData walks that table and works out from the options how many files and
 * records each section gets. writeArchive then fills records one by one from a DataRandom stream
 * seeded per section and year, encodes them and appends them in slices. The fill functions draw
 * names, places and vehicles from word lists and take amounts from the value and totals helpers;
 * the numbering and VAT-rate ini files are written last.
 */
#include "datagen.h"

#include "core/archive.h"
#include "core/documenttotals.h"
#include "core/ini.h"
#include "core/issuerblock.h"
#include "core/record.h"
#include "core/schedadocumento.h"
#include "core/text.h"
#include "core/schedalavoro.h"
#include "core/schede.h"
#include "core/schedaautomezzo.h"
#include "core/schedapneumatico.h"
#include "core/schedascadenza.h"
#include "core/articlevalues.h"
#include "core/schedaarticolo.h"
#include "core/schedaattrezzatura.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <cmath>

namespace motrivo {

// Each call adds a fixed odd constant to the state, then passes the result through two
// xor-shift-and-multiply rounds and a final xor-shift; all arithmetic wraps modulo 2^64, so the
// sequence depends only on the starting state.
quint64 DataRandom::next()
{
    quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int DataRandom::below(int n)
{
    // Gives 0 to n-1 by remainder; for n of 0 or 1 it returns 0 without drawing, so such calls
    // leave the stream where it was.
    return n <= 1 ? 0 : int(next() % quint64(n));
}

int DataRandom::between(int low, int high)
{
    // Both ends are included: between(1, 6) is 1 + below(6), giving 1 to 6. With high below low
    // the span is zero or less, so the result is always low.
    return low + below(high - low + 1);
}

bool DataRandom::chance(int percent)
{
    // below(100) gives 0 to 99, so percent 0 never hits, 100 always hits and 20 hits on 20 of the
    // 100 outcomes.
    return below(100) < percent;
}

QString DataRandom::digits(int count)
{
    // One draw per digit, so the text always has count characters and may start with zeros.
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(u'0' + below(10));
    return text;
}

QString DataRandom::amount(int low, int high)
{
    // Whole units from between, then the 0 to 99 cents through TwoDigits, joined by a decimal
    // comma as the archives store amounts.
    return QString::number(between(low, high)) + u',' + TwoDigits(below(100));
}

namespace {

// The yes and no texts written into every yes/no field of the generated records and into the
// invoice numbering setting.
const QString kYesText = QStringLiteral("S\u00EC");
const QString kNoText = QStringLiteral("No");

// Words with the accents and apostrophes a workshop's archives hold, so that
// the Windows-1252 round trip is exercised on every page.
const char* const Surnames[] = {
    "Rossi",   "Bianchi", "Ferrari", "Esposito", "Romano", "Colombo",  "Ricci", "Marino",   "Greco",   "Bruno",
    "Gallo",   "Conti",   "De Luca", "Mancini",  "Costa",  "Giordano", "Rizzo", "Lombardi", "Moretti", "D'Angelo",
    "Niccolò", "Santoro", "Mariani", "Rinaldi",  "Caruso", "Ferrara",  "Galli", "Martini",  "Leone",   "Longo"};
const char* const FirstNames[] = {"Nicolò", "Lucia",  "Giosuè",   "Andrea", "Maria",   "Francesco", "Chiara",
                                  "Mattia", "Noemi",  "Giuseppe", "Anna",   "Luca",    "Elena",     "Marco",
                                  "Giulia", "Pietro", "Sara",     "Davide", "Martina", "Raffaele"};
const char* const Companies[] = {"Autotrasporti", "Ricambi",    "Officina",   "Carrozzeria",
                                 "Gommista",      "Elettrauto", "Pneumatici", "Lubrificanti"};
// Town and province are drawn as one row, so a record's province always matches its town.
const char* const Towns[][2] = {{"Forlì", "FC"},
                                {"Cantù", "CO"},
                                {"Canicattì", "AG"},
                                {"Paternò", "CT"},
                                {"Cefalù", "PA"},
                                {"Nardò", "LE"},
                                {"Sant'Agata di Militello", "ME"},
                                {"Città di Castello", "PG"},
                                {"Bologna", "BO"},
                                {"Torino", "TO"},
                                {"Milano", "MI"},
                                {"Napoli", "NA"},
                                {"Genova", "GE"},
                                {"Bari", "BA"},
                                {"Perugia", "PG"},
                                {"Lecce", "LE"}};
const char* const Streets[] = {"Via Giosuè Carducci",
                               "Corso Vittorio Emanuele",
                               "Piazza della Libertà",
                               "Via dell'Università",
                               "Viale Niccolò Machiavelli",
                               "Via Sant'Antonio",
                               "Largo Perù",
                               "Via Garibaldi",
                               "Via Roma",
                               "Via Cavour"};
// Make and model pairs; some fills join them into one field, others write them to separate fields
// or use only the make.
const char* const Makes[][2] = {
    {"Fiat", "Panda"},      {"Fiat", "Punto"},  {"Lancia", "Ypsilon"}, {"Alfa Romeo", "Giulietta"}, {"Renault", "Clio"},
    {"Volkswagen", "Golf"}, {"Peugeot", "208"}, {"Citroën", "C3"},     {"Škoda", "Octavia"},        {"Iveco", "Daily"}};
const char* const Fuels[] = {"Benzina", "Gasolio", "GPL", "Metano", "Ibrida", "Elettrica"};
const char* const Colours[] = {"Bianco", "Nero", "Grigio metallizzato", "Blu", "Rosso", "Verde bottiglia"};
const char* const Works[] = {"Sostituzione pastiglie freni anteriori",
                             "Controllo pressione pneumatici",
                             "Tagliando: cambio olio e filtri",
                             "Verifica efficienza impianto elettrico",
                             "Ricarica climatizzatore",
                             "Sostituzione cinghia di distribuzione",
                             "Revisione periodica, esito positivo",
                             "Equilibratura e convergenza",
                             "Riparazione portiera: è stata raddrizzata",
                             "Diagnosi centralina, nessun errore rilevato"};
// Each article pairs a category with a longer description: fillArticle uses both, suppliers, job
// cards and documents only the description.
const char* const Articles[][2] = {
    {"Filtro olio", "Filtro olio motore a cartuccia"},  {"Pastiglie freno", "Pastiglie freno anteriori, serie"},
    {"Candela", "Candela d'accensione al platino"},     {"Cinghia", "Cinghia di distribuzione con tendicinghia"},
    {"Pneumatico", "Pneumatico 205/55 R16 91V estivo"}, {"Batteria", "Batteria 12 V 60 Ah"},
    {"Olio", "Olio motore 5W-30, latta da 5 l"},        {"Lampada", "Lampada alogena H7 55 W"},
    {"Spazzola", "Spazzola tergicristallo da 600 mm"},  {"Ammortizzatore", "Ammortizzatore posteriore a gas"}};
const char* const Equipment[] = {"Ponte sollevatore",
                                 "Compressore",
                                 "Smontagomme",
                                 "Equilibratrice",
                                 "Stazione di ricarica clima",
                                 "Banco prova freni",
                                 "Analizzatore gas di scarico",
                                 "Saldatrice a filo",
                                 "Avvitatore pneumatico"};
const char* const Payments[] = {"Contanti", "Bonifico bancario a 30 gg", "Ricevuta bancaria 60 gg d.f.",
                                "Assegno",  "Carta di credito",          "Rimessa diretta"};
// Two empty entries make an empty note twice as likely as any single text, two draws in seven.
const char* const Notes[] = {"",
                             "",
                             "Cliente abituale, preferisce essere contattato la mattina.",
                             "Acconto di 50 € versato alla consegna.",
                             "Ha chiesto un preventivo per la revisione entro fine mese.",
                             "Pagamento puntuale; sconto del 5% già applicato.",
                             "Attenzione: veicolo con impianto a GPL, verificare la scadenza della bombola."};

QString word(DataRandom& random, const char* const* words, int count)
{
    // Picks one entry uniformly and converts it from UTF-8, since the lists hold accented letters.
    return QString::fromUtf8(words[random.below(count)]);
}

template <std::size_t N>
QString word(DataRandom& random, const char* const (&words)[N])
{
    return word(random, words, int(N));
}

QString plate(DataRandom& random)
{
    // 22 letters, matching below(22); a plate is two letters, three digits and two letters, seven
    // characters in all.
    static const char letters[] = "ABCDEFGHJKLMNPRSTVWXYZ";
    QString text;
    for (int i = 0; i < 2; ++i)
        text += QLatin1Char(letters[random.below(22)]);
    text += random.digits(3);
    for (int i = 0; i < 2; ++i)
        text += QLatin1Char(letters[random.below(22)]);
    return text;
}

QDate dayOf(DataRandom& random, int year)
{
    // Adds 0 to daysInYear-1 days to 1 January, so a leap year offers 366 days and the date never
    // leaves the year.
    return QDate(year, 1, 1).addDays(random.below(QDate(year, 1, 1).daysInYear()));
}

QString dateIn(DataRandom& random, int year)
{
    return DateText(dayOf(random, year));
}

QString fiscalCode(DataRandom& random)
{
    // 20 letters, matching below(20); of the 16 characters only positions 6 and 7 are digits.
    static const char letters[] = "ABCDEFGHILMNOPRSTUVZ";
    QString text;
    for (int i = 0; i < 16; ++i)
        text += i >= 6 && i < 8 ? QChar(u'0' + random.below(10)) : QChar(QLatin1Char(letters[random.below(20)]));
    return text;
}

// The town, its province and postal code, the address: the blocks every
// register and document repeats.
struct Place {
    QString street, town, province, postcode;
};

Place place(DataRandom& random)
{
    // The street number is 1 to 200 and the postcode five random digits, not tied to the town.
    const auto& town = Towns[random.below(int(std::size(Towns)))];
    return {word(random, Streets) + u' ' + QString::number(random.between(1, 200)), QString::fromUtf8(town[0]),
            QString::fromUtf8(town[1]), random.digits(5)};
}

// Writes the four residence fields; callers whose layouts name them otherwise take the Place
// members directly.
void setPlace(Record& r, const Place& p)
{
    r.set(QStringLiteral("IndirizzoRes"), p.street);
    r.set(QStringLiteral("ComuneRes"), p.town);
    r.set(QStringLiteral("ProvRes"), p.province);
    r.set(QStringLiteral("CapRes"), p.postcode);
}

// Shared by customers, job cards and quotes and invoices: Marca gets make and model joined by a
// blank, and the registration date falls in 1998 to 2025.
void setVehicle(Record& r, DataRandom& random)
{
    const auto& make = Makes[random.below(int(std::size(Makes)))];
    r.set(QStringLiteral("Veicolo"), QStringLiteral("Autovettura"));
    r.set(QStringLiteral("Marca"), QString::fromUtf8(make[0]) + u' ' + QString::fromUtf8(make[1]));
    r.set(QStringLiteral("Alimentazione"), word(random, Fuels));
    r.set(QStringLiteral("Targa"), plate(random));
    r.set(QStringLiteral("Immatricolazione"), dateIn(random, random.between(1998, 2025)));
}

QString personName(DataRandom& random)
{
    return word(random, Surnames) + u' ' + word(random, FirstNames);
}

// The year parameter is unused for customers; index numbers the email address, so each record's
// address differs within the file.
void fillCustomer(Record& r, DataRandom& random, int, int index)
{
    // About one customer in five is a company: it gets Ditta and a VAT number but no first name
    // and no sex.
    const bool company = random.chance(20);
    r.set(QStringLiteral("Cognome"), word(random, Surnames));
    if (!company)
        r.set(QStringLiteral("Nome"), word(random, FirstNames));
    else
        r.set(QStringLiteral("Ditta"),
              word(random, Companies) + u' ' + word(random, Surnames) + QStringLiteral(" s.r.l."));
    r.set(QStringLiteral("Sesso"), company ? QString() : QString(random.chance(50) ? u'M' : u'F'));
    setPlace(r, place(random));
    r.set(QStringLiteral("TelCel"), u'3' + random.digits(9));
    r.set(QStringLiteral("Email"), QStringLiteral("cliente%1@posta.example").arg(index + 1));
    r.set(QStringLiteral("CodFisc"), fiscalCode(random));
    if (company)
        r.set(QStringLiteral("PartitaIva"), random.digits(11));
    setVehicle(r, random);
    r.set(QStringLiteral("Colore"), QStringLiteral("ZFA") + random.digits(14));
    r.set(QStringLiteral("Note"), word(random, Notes));
    r.set(QStringLiteral("Ricontatta"), random.chance(10) ? kYesText : kNoText);
}

void fillSupplier(Record& r, DataRandom& random, int, int)
{
    // Suppliers use neither year nor index.
    r.set(QStringLiteral("Ditta"), word(random, Companies) + u' ' + word(random, Surnames) + QStringLiteral(" S.p.A."));
    r.set(QStringLiteral("Titolare"), personName(random));
    setPlace(r, place(random));
    r.set(QStringLiteral("Pagamento"), word(random, Payments));
    r.set(QStringLiteral("TelUff"), u'0' + random.digits(9));
    r.set(QStringLiteral("PartitaIva"), random.digits(11));
    r.set(QStringLiteral("Articoli"), QString::fromUtf8(Articles[random.below(int(std::size(Articles)))][1]));
    r.set(QStringLiteral("Note"), word(random, Notes));
    r.set(QStringLiteral("Ricontatta"), random.chance(10) ? kYesText : kNoText);
}

void fillArticle(Record& r, DataRandom& random, int, int index)
{
    // Articles ignore the year; index alone gives the code.
    const auto& article = Articles[random.below(int(std::size(Articles)))];
    const auto& make = Makes[random.below(int(std::size(Makes)))];
    const int stock = random.between(0, 40);
    // Cost is drawn in cents, 1,50 to 400,00; the price marks it up by 120 to 180 percent with
    // integer division dropping fractions of a cent, e.g. 1000 cents × 150 / 100 = 1500, written
    // as 15,00.
    const int costCents = random.between(150, 40000);
    const int priceCents = costCents * random.between(120, 180) / 100;
    const QString cents = QStringLiteral("%1,%2");
    // Index 0 gives ART000001, zero-padded to six digits, so codes are unique and ascend through
    // the file.
    r.set(QStringLiteral("Codice"), QStringLiteral("ART%1").arg(index + 1, 6, 10, QLatin1Char('0')));
    r.set(QStringLiteral("Tipologia"), QString::fromUtf8(article[0]));
    r.set(QStringLiteral("Marca"), QString::fromUtf8(make[0]));
    r.set(QStringLiteral("Modello"), QString::fromUtf8(make[1]));
    r.set(QStringLiteral("Descrizione"), QString::fromUtf8(article[1]));
    r.set(QStringLiteral("Fornitore"), word(random, Companies) + u' ' + word(random, Surnames));
    r.set(QStringLiteral("Data"), dateIn(random, random.between(2007, 2026)));
    const QString cost = cents.arg(costCents / 100).arg(TwoDigits(costCents % 100));
    const QString price = cents.arg(priceCents / 100).arg(TwoDigits(priceCents % 100));
    const QString rate = QStringLiteral("22,00");
    // The stock value and the price with VAT as the article editor's save
    // computes them.
    r.set(QStringLiteral("Costo"), cost);
    // value_or leaves the field empty when the helper returns no value; the same holds for the
    // price with VAT below.
    r.set(QStringLiteral("Valore"), StockValueText(cost, QString::number(stock)).value_or(QString()));
    r.set(QStringLiteral("Prezzo"), price);
    r.set(QStringLiteral("PercIva"), rate);
    r.set(QStringLiteral("Prezzo_con_Iva"), PriceWithVat(price, rate).value_or(QString()));
    r.set(QStringLiteral("Collocazione"),
          QStringLiteral("Scaffale %1, ripiano %2").arg(random.between(1, 30)).arg(random.between(1, 6)));
    r.set(QStringLiteral("Giacenza"), QString::number(stock));
    // A minimum of 0 to 5 against stock of 0 to 40 lets some articles fall at or below their
    // minimum.
    r.set(QStringLiteral("Sottoscorta"), QString::number(random.between(0, 5)));
    r.set(QStringLiteral("Note"), word(random, Notes));
}

void fillEquipment(Record& r, DataRandom& random, int, int index)
{
    // Codes run from ATT0001 upward, padded with zeros to four digits.
    r.set(QStringLiteral("Codice"), QStringLiteral("ATT%1").arg(index + 1, 4, 10, QLatin1Char('0')));
    r.set(QStringLiteral("Tipologia"), word(random, Equipment));
    r.set(QStringLiteral("Euro"), random.amount(200, 25000));
    r.set(QStringLiteral("Marca"), word(random, Surnames) + QStringLiteral(" Attrezzature"));
    r.set(QStringLiteral("Descrizione"), word(random, Equipment) + QStringLiteral(" per l'officina"));
    r.set(QStringLiteral("Matricola"), QStringLiteral("MT-") + random.digits(8));
    r.set(QStringLiteral("DataAcq"), dateIn(random, random.between(2006, 2025)));
    r.set(QStringLiteral("DataSca"), dateIn(random, random.between(2025, 2027)));
    r.set(QStringLiteral("Preavviso"), QString::number(random.between(0, 60)));
    r.set(QStringLiteral("Ditta"), word(random, Companies) + u' ' + word(random, Surnames));
    r.set(QStringLiteral("Pagamento"), word(random, Payments));
    r.set(QStringLiteral("Note"), word(random, Notes));
    // About three maintenance dates in ten are marked done.
    r.set(QStringLiteral("Effettuata"), random.chance(30) ? kYesText : kNoText);
}

void fillFleetVehicle(Record& r, DataRandom& random, int, int)
{
    const auto& make = Makes[random.below(int(std::size(Makes)))];
    r.set(QStringLiteral("Veicolo"), random.chance(30) ? QStringLiteral("Furgone") : QStringLiteral("Autovettura"));
    r.set(QStringLiteral("Marca"), QString::fromUtf8(make[0]));
    r.set(QStringLiteral("Modello"), QString::fromUtf8(make[1]));
    r.set(QStringLiteral("Colore"), word(random, Colours));
    r.set(QStringLiteral("Alimentazione"), word(random, Fuels));
    r.set(QStringLiteral("Targa"), plate(random));
    r.set(QStringLiteral("Telaio"), QStringLiteral("ZFA") + random.digits(14));
    r.set(QStringLiteral("Immatricolazione"), dateIn(random, random.between(2005, 2025)));
    r.set(QStringLiteral("PrezzoAcq"), random.amount(3000, 45000));
    r.set(QStringLiteral("Litro"), QString::number(random.between(5, 25)));
    r.set(QStringLiteral("Conducente"), personName(random));
    r.set(QStringLiteral("CodFisc"), fiscalCode(random));
    r.set(QStringLiteral("Disponibile"), random.chance(15) ? kYesText : kNoText);
    r.set(QStringLiteral("Note"), word(random, Notes));
}

const char* const TyreMakes[][2] = {{"Michelin", "Primacy 4"},   {"Pirelli", "Cinturato P7"},
                                    {"Bridgestone", "Turanza T005"}, {"Continental", "WinterContact TS 870"},
                                    {"Goodyear", "Vector 4Seasons"}, {"Dunlop", "Sport BluResponse"}};
const char* const Seasons[] = {"Pneumatici estivi", "Pneumatici invernali", "Pneumatici 4 stagioni"};
const char* const Positions[] = {"Anteriore SX", "Anteriore DX", "Posteriore SX", "Posteriore DX"};
const char* const TyreWork[] = {"Cambio stagionale", "Convergenza", "Equilibratura", "Rotazione pneumatici"};

void fillStoredTyre(Record& r, DataRandom& random, int, int)
{
    const auto& tyre = TyreMakes[random.below(int(std::size(TyreMakes)))];
    const auto& vehicle = Makes[random.below(int(std::size(Makes)))];
    r.set(QStringLiteral("Marca"), QString::fromUtf8(tyre[0]));
    r.set(QStringLiteral("Modello"), QString::fromUtf8(tyre[1]));
    r.set(QStringLiteral("Stagionalita"), word(random, Seasons));
    // Consumption and grip are letters A to E, one draw each; noise runs 66 to 74 and waves 1 to
    // 3.
    r.set(QStringLiteral("Consumo"), QString(QLatin1Char(char('A' + random.below(5)))));
    r.set(QStringLiteral("Aderenza"), QString(QLatin1Char(char('A' + random.below(5)))));
    r.set(QStringLiteral("Rumore"), QString::number(random.between(66, 74)));
    r.set(QStringLiteral("Onde"), QString::number(random.between(1, 3)));
    r.set(QStringLiteral("Posizione"), word(random, Positions));
    r.set(QStringLiteral("Misure"), QStringLiteral("205/55 R16 91V"));
    r.set(QStringLiteral("Battistrada"), QString::number(random.between(2, 8)));
    r.set(QStringLiteral("Ubicazione"), QStringLiteral("Scaffale ") + QString::number(random.between(1, 60)));
    r.set(QStringLiteral("DOT"), random.digits(4));
    r.set(QStringLiteral("DataSca"), dateIn(random, random.between(2025, 2027)));
    r.set(QStringLiteral("Preavviso"), QString::number(random.between(0, 30)));
    r.set(QStringLiteral("TipoInt"), word(random, TyreWork));
    r.set(QStringLiteral("TipoVeicolo"), QStringLiteral("Autovettura"));
    r.set(QStringLiteral("MarcaVeicolo"), QString::fromUtf8(vehicle[0]) + u' ' + QString::fromUtf8(vehicle[1]));
    r.set(QStringLiteral("Targa"), plate(random));
    r.set(QStringLiteral("Proprietario"), personName(random));
    r.set(QStringLiteral("CodFisc"), fiscalCode(random));
    r.set(QStringLiteral("Effettuata"), random.chance(40) ? kYesText : kNoText);
    // Six sets in ten are marked as held in the workshop, the rest as Montato.
    r.set(QStringLiteral("Deposito"), random.chance(60) ? QStringLiteral("Deposito") : QStringLiteral("Montato"));
    r.set(QStringLiteral("Note"), word(random, Notes));
}

void fillJobCard(Record& r, DataRandom& random, int year, int index)
{
    // One drawn day serves as card date and acceptance date; the return date comes 0 to 7 days
    // after it.
    const QDate day = dayOf(random, year);
    // Numbers start at 1 in each file, since index restarts for every year's archive.
    r.set(QStringLiteral("NumScheda"), QString::number(index + 1));
    r.set(QStringLiteral("Data"), DateText(day));
    r.set(QStringLiteral("Pagamento"), word(random, Payments));
    setVehicle(r, random);
    r.set(QStringLiteral("Colore"), word(random, Colours));
    r.set(QStringLiteral("Km"), QString::number(random.between(1000, 300000)));
    r.set(QStringLiteral("Cliente"), personName(random));
    r.set(QStringLiteral("CodFisc"), fiscalCode(random));
    r.set(QStringLiteral("IndirizzoRes"), place(random).street);
    r.set(QStringLiteral("DataAccetta"), DateText(day));
    r.set(QStringLiteral("OraAccetta"),
          QStringLiteral("%1:%2").arg(TwoDigits(random.between(8, 18)), TwoDigits(random.below(60))));
    r.set(QStringLiteral("Meccanico"), word(random, FirstNames));
    r.set(QStringLiteral("Anomalie"), word(random, Works));
    r.set(QStringLiteral("Lavori"), word(random, Works));
    r.set(QStringLiteral("Stato"), QStringLiteral("Lavori terminati"));
    r.set(QStringLiteral("TotFattura"), random.amount(30, 3000));
    // Only cards marked returned, 95 in 100, get a return date, and the Riconsegnato flag agrees
    // with it.
    const bool returned = random.chance(95);
    if (returned)
        r.set(QStringLiteral("DataRiconsegna"), DateText(day.addDays(random.between(0, 7))));
    r.set(QStringLiteral("Garanzia"), random.chance(5) ? kYesText : kNoText);
    r.set(QStringLiteral("Riconsegnato"), returned ? kYesText : kNoText);
    // One to six part lines, suffixed 01 onwards through TwoDigits; the fields of unused lines
    // stay empty.
    const int lines = random.between(1, 6);
    for (int n = 1; n <= lines; ++n) {
        const auto& article = Articles[random.below(int(std::size(Articles)))];
        const QString nn = TwoDigits(n);
        r.set(QStringLiteral("Quant") + nn, QString::number(random.between(1, 4)));
        r.set(QStringLiteral("Codice") + nn,
              QStringLiteral("ART%1").arg(random.between(1, 10000), 6, 10, QLatin1Char('0')));
        r.set(QStringLiteral("Descrizione") + nn, QString::fromUtf8(article[1]));
        r.set(QStringLiteral("Prezzo") + nn, random.amount(2, 400));
        r.set(QStringLiteral("PercSconto") + nn, random.chance(20) ? QStringLiteral("10") : QString());
        r.set(QStringLiteral("Es") + nn, kNoText);
    }
}

// The block between a document's head and its lines: the vehicle of a
// quote or invoice, the transport data of a DDT.
using BlockFill = void (*)(Record&, DataRandom&);

void vehicleBlock(Record& r, DataRandom& random)
{
    // The quote and invoice block: the customer's vehicle plus a colour.
    setVehicle(r, random);
    r.set(QStringLiteral("Colore"), word(random, Colours));
}

const char* const Carriers[] = {"Mittente", "Destinatario", "Corriere Espresso Sàrl", "Trasporti Bolognesi"};
const char* const Reasons[] = {"Vendita", "Conto riparazione", "Reso", "Conto visione"};

void transportBlock(Record& r, DataRandom& random)
{
    // The DDT block: carrier, a destination built from a drawn street and town, reason, packaging
    // and carriage terms.
    const Place p = place(random);
    r.set(QStringLiteral("Vettore"), word(random, Carriers));
    r.set(QStringLiteral("Destinazione"), p.street + QStringLiteral(", ") + p.town);
    r.set(QStringLiteral("Causale"), word(random, Reasons));
    r.set(QStringLiteral("Aspetto"), random.chance(50) ? QStringLiteral("Scatola") : QStringLiteral("Sfuso"));
    // Departure and delivery share one time, "Ore" followed by hour and minute each padded to two
    // digits.
    const QString at = QStringLiteral("Ore %1:%2").arg(random.between(8, 18), 2, 10, QLatin1Char('0'))
                           .arg(random.between(0, 59), 2, 10, QLatin1Char('0'));
    r.set(QStringLiteral("OraPartenza"), at);
    r.set(QStringLiteral("OraConsegna"), at);
    r.set(QStringLiteral("Porto"), random.chance(50) ? QStringLiteral("Franco") : QStringLiteral("Assegnato"));
}

// A priced document, quote, invoice or DDT: its lines, then the amounts and
// totals exactly as the editors' calculation gives them.
void fillPriced(Record& r, DataRandom& random, int year, int index, BlockFill block)
{
    // The issuer fields below are fixed and repeat the issuer block writeSettings stores, so heads
    // and settings agree.
    r.set(QStringLiteral("NumFatt"), QString::number(index + 1));
    // Year 0, given to single-file sections such as quotes, makes the date fall in a drawn year
    // from 2007 to 2026.
    r.set(QStringLiteral("Data"), dateIn(random, year ? year : random.between(2007, 2026)));
    r.set(QStringLiteral("Ditta"), QStringLiteral("Officina Meccanica Gioè & Figli"));
    r.set(QStringLiteral("ViaDitta"), QStringLiteral("Via dell'Artigianato 12"));
    r.set(QStringLiteral("CapDitta"), QStringLiteral("47121"));
    r.set(QStringLiteral("CittaDitta"), QStringLiteral("Forlì"));
    r.set(QStringLiteral("ProvDitta"), QStringLiteral("FC"));
    r.set(QStringLiteral("IvaDitta"), QStringLiteral("01234567890"));
    const Place p = place(random);
    r.set(QStringLiteral("Cliente"), personName(random));
    r.set(QStringLiteral("ViaCliente"), p.street);
    r.set(QStringLiteral("CapCliente"), p.postcode);
    r.set(QStringLiteral("CittaCliente"), p.town);
    r.set(QStringLiteral("ProvCliente"), p.province);
    r.set(QStringLiteral("CodFiscCliente"), fiscalCode(random));
    r.set(QStringLiteral("Pagamento"), word(random, Payments));
    r.set(QStringLiteral("Banca"), QStringLiteral("Banca di Credito Cooperativo"));
    block(r, random);
    // kDocumentLines slots, of which the first 1 to 8 are filled, so lines[n] needs kDocumentLines
    // to be at least 8; the empty slots go to DocumentTotals too.
    QVector<DocumentLine> lines(kDocumentLines);
    const int filled = random.between(1, 8);
    for (int n = 0; n < filled; ++n) {
        DocumentLine& l = lines[n];
        // Most quantities are 1 to 4 and one in five is "1,5" with a decimal comma; one line in
        // four has a 1 to 20 discount and one in ten is VAT exempt.
        l.quantity = random.chance(80) ? QString::number(random.between(1, 4)) : QStringLiteral("1,5");
        l.price = random.amount(1, 600);
        l.discount = random.chance(25) ? QString::number(random.between(1, 20)) : QString();
        l.exempt = random.chance(10);
        const auto& article = Articles[random.below(int(std::size(Articles)))];
        const QString nn = TwoDigits(n + 1);
        r.set(QStringLiteral("Codice") + nn,
              QStringLiteral("ART%1").arg(random.between(1, 10000), 6, 10, QLatin1Char('0')));
        r.set(QStringLiteral("Desc") + nn, QString::fromUtf8(article[1]));
    }
    // The VAT rate is "22" nine times in ten, otherwise "10".
    const DocumentTotalsResult totals =
        DocumentTotals(lines, random.chance(90) ? QStringLiteral("22") : QStringLiteral("10"));
    // Line values are written back as DocumentTotals returns them, so stored quantities, prices,
    // discounts and amounts are its output, not the drawn texts.
    for (int n = 0; n < filled; ++n) {
        const DocumentLine& l = totals.lines.at(n);
        const QString nn = TwoDigits(n + 1);
        r.set(QStringLiteral("Quant") + nn, l.quantity);
        r.set(QStringLiteral("Prezzo") + nn, l.price);
        r.set(QStringLiteral("PercSconto") + nn, l.discount);
        r.set(QStringLiteral("Importo") + nn, l.amount);
        r.set(QStringLiteral("Es") + nn, l.exempt ? kYesText : kNoText);
    }
    // Totals come from the same result as the lines, so a record's lines and totals agree.
    r.set(QStringLiteral("PercIva"), totals.rate);
    r.set(QStringLiteral("TotImponibile"), totals.taxable);
    r.set(QStringLiteral("TotImposta"), totals.tax);
    r.set(QStringLiteral("TotIva"), totals.withVat);
    r.set(QStringLiteral("TotEsente"), totals.exemptTotal);
    r.set(QStringLiteral("TotFattura"), totals.total);
    r.set(QStringLiteral("Note"), word(random, Notes));
    // Per-year archives such as invoices are settled 85 times in 100; quotes, passed year 0, only
    // 20.
    r.set(QStringLiteral("Saldata"), random.chance(year ? 85 : 20) ? kYesText : kNoText);
}

void fillDocument(Record& r, DataRandom& random, int year, int index)
{
    // Quotes and invoices carry the vehicle block between head and lines.
    fillPriced(r, random, year, index, &vehicleBlock);
}

void fillDdt(Record& r, DataRandom& random, int year, int index)
{
    // A DDT carries the transport block instead.
    fillPriced(r, random, year, index, &transportBlock);
}

const char* const Months[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                              "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
const char* const Maintenance[] = {"Tagliando", "Revisione", "Cambio gomme stagionale", "Sostituzione cinghia",
                                   "Controllo climatizzatore", "Rinnovo bollo"};

// An appointment as the schedule's save composes it: day, month by name and
// year, then Data and Ora from them; about two a working day.
void fillAppointment(Record& r, DataRandom& random, int year, int)
{
    const QDate day = dayOf(random, year);
    const int hour = random.between(8, 18);
    // Minutes are 00 or 30 and the hour 8 to 18, both padded to two digits before being joined
    // into Ora.
    const int minute = random.chance(50) ? 0 : 30;
    const QString hh = QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'));
    const QString mm = QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0'));
    r.set(QStringLiteral("Giorno"), TwoDigits(day.day()));
    // month() runs 1 to 12, so Months[month - 1] names the month.
    r.set(QStringLiteral("Mese"), QString::fromUtf8(Months[day.month() - 1]));
    r.set(QStringLiteral("Anno"), QString::number(year));
    r.set(QStringLiteral("Data"), DateText(day));
    r.set(QStringLiteral("OreApp"), hh);
    r.set(QStringLiteral("MinutiApp"), mm);
    r.set(QStringLiteral("Ora"), hh + u':' + mm);
    r.set(QStringLiteral("Avviso"), QString::number(random.between(0, 15)));
    r.set(QStringLiteral("Conducente"), personName(random));
    r.set(QStringLiteral("CodFisc"), fiscalCode(random));
    r.set(QStringLiteral("Recapito"), u'3' + random.digits(9));
    const auto& make = Makes[random.below(int(std::size(Makes)))];
    r.set(QStringLiteral("Veicolo"), QStringLiteral("Autovettura"));
    r.set(QStringLiteral("Marca"), QString::fromUtf8(make[0]));
    r.set(QStringLiteral("Modello"), QString::fromUtf8(make[1]));
    r.set(QStringLiteral("Colore"), word(random, Colours));
    r.set(QStringLiteral("Alimentazione"), word(random, Fuels));
    r.set(QStringLiteral("Targa"), plate(random));
    r.set(QStringLiteral("Manutenzione"), word(random, Maintenance));
    r.set(QStringLiteral("Dettagli"), word(random, Works));
    r.set(QStringLiteral("Officina"), QStringLiteral("Officina Meccanica Gioè & Figli"));
    r.set(QStringLiteral("Costo"), random.amount(20, 900));
    r.set(QStringLiteral("Contatto"), personName(random));
    r.set(QStringLiteral("Note"), word(random, Notes));
    r.set(QStringLiteral("DaConfermare"), random.chance(15) ? kYesText : kNoText);
    r.set(QStringLiteral("Effettuata"), random.chance(70) ? kYesText : kNoText);
}

// Columns: name, file, per-year flag, record count at scale 1 (divided among the year files for
// per-year rows), layout and fill. A per-year row gives a suffix that is prefixed with each year;
// the others name their single file.
constexpr DataSection Sections[] = {
    {"Clienti", ClientiArchive, false, 20000, &TSchedaCliente, &fillCustomer},
    {"Fornitori", FornitoriArchive, false, 2000, &TSchedaFornitore, &fillSupplier},
    {"Magazzino", MagazzinoArchive, false, 10000, &TSchedaArticolo, &fillArticle},
    {"Attrezzature", AttrezzatureArchive, false, 1000, &TSchedaAttrezzatura, &fillEquipment},
    {"Flotta", FlottaArchive, false, 500, &TSchedaAutomezzo, &fillFleetVehicle},
    {"Pneumatici in deposito", PneumaticiArchive, false, 8000, &TSchedaPneumatico, &fillStoredTyre},
    {"Schede di lavoro", ".lav", true, 50000, &TSchedaLavoro, &fillJobCard},
    {"Preventivi", kQuoteArchive, false, 20000, &TSchedaDocumento, &fillDocument},
    {"Fatture", ".fat", true, 30000, &TSchedaDocumento, &fillDocument},
    {"DDT", ".ddt", true, 30000, &TSchedaDDT, &fillDdt},
    {"Scadenzario", ScadenzarioExtension, true, 40000, &TSchedaScadenza, &fillAppointment},
};

quint64 sectionSeed(quint64 seed, const char* name, int year)
{
    // Each section draws from its own stream, so a row added to the table
    // leaves the bytes of every other section as they were.
    quint64 h = 0xCBF29CE484222325ULL;
    // Hashes the section name byte by byte, xor then multiply, wrapping at 64 bits.
    for (const char* c = name; *c; ++c)
        h = (h ^ quint8(*c)) * 0x100000001B3ULL;
    // The year is shifted 40 bits up so each year's file of a section gets its own stream; year 0
    // leaves hash and seed as they are.
    return seed ^ h ^ (quint64(year) << 40);
}

void writeArchive(const QString& path, const DataSection& section, quint64 seed, int year, int count)
{
    // Removed first because this function only appends, and an existing file would keep its old
    // records ahead of the new ones.
    QFile::remove(path);
    const RecordLayout& layout = section.layout();
    RecordFile file(path, layout.size());
    // A new stream per file, so the records of one year's file do not depend on how many draws an
    // earlier year used.
    DataRandom random(sectionSeed(seed, section.name, year));
    // Appended in slices: one write and one sync per slice rather than per
    // record keeps the twenty years under a minute.
    constexpr int kSlice = 512;
    QByteArray slice;
    for (int i = 0; i < count; ++i) {
        Record record(layout);
        // index restarts at 0 in every file, so per-file numbering such as card numbers begins
        // again at 1.
        section.fill(record, random, year, i);
        slice += layout.encode(record);
        // Flushes after every 512th record and after the last: with 1000 records, at 512 and at
        // 1000; a count of 0 appends nothing.
        if ((i + 1) % kSlice == 0 || i + 1 == count) {
            file.appendRecords(slice);
            slice.clear();
        }
    }
}

void writeSettings(const QString& folder)
{
    // The numbering file is rebuilt from scratch: four series start at 1, and invoices carry the
    // calendar-year flag set to yes.
    const QString numbering = folder + QStringLiteral("Numerazione.ini");
    QFile::remove(numbering);
    IniUpdate(numbering, [](IniFile& ini) {
        const char* const series[] = {"Numerazione Schede Lavoro", "Numerazione Documenti di Trasporto",
                                      "Numerazione Preventivi Brevi", "Numerazione Fatture"};
        for (const char* s : series)
            ini.setValue(QString::fromUtf8(s), QStringLiteral("Inizio"), QStringLiteral("1"));
        ini.setValue(QStringLiteral("Numerazione Fatture"), QStringLiteral("Indicazione Anno Solare"), kYesText);
    });
    // The issuer block goes into the same numbering file and repeats the workshop details
    // fillPriced writes into every document head.
    StoreIssuerBlock(numbering,
                     {QStringLiteral("Officina Meccanica Gioè & Figli"), QStringLiteral("Via dell'Artigianato 12"),
                      QStringLiteral("47121"), QStringLiteral("Forlì"), QStringLiteral("FC"),
                      QStringLiteral("01234567890"), QStringLiteral("GIOMRA70A01D704X"),
                      QStringLiteral("Iscr. Reg. Imprese FC n. 123456"), QStringLiteral("Capitale sociale 10.000 €"),
                      QStringLiteral("Bonifico bancario a 30 gg"), QStringLiteral("Banca di Credito Cooperativo"),
                      QStringLiteral("IT60X0542811101000000123456"), QStringLiteral("22")});
    // Three VAT rates, Aliquota 1 to 3 with 22,00 first; 22 and 10 are the rates fillPriced draws.
    const QString rates = folder + QStringLiteral("Quintaris.ini");
    QFile::remove(rates);
    IniUpdate(rates, [](IniFile& ini) {
        const char* const values[] = {"22,00", "10,00", "4,00"};
        for (int i = 0; i < 3; ++i)
            ini.setValue(QStringLiteral("Aliquote IVA"), QStringLiteral("Aliquota %1").arg(i + 1),
                         QString::fromLatin1(values[i]));
    });
}

}  // namespace

std::span<const DataSection> DataSections()
{
    // Sections is a namespace-scope array, so the span stays valid for the whole run.
    return Sections;
}

QStringList DataSectionFiles(const DataSection& section, const DataGenOptions& options)
{
    // A single-file section uses its file text as it stands.
    if (!section.perYear)
        return {QString::fromUtf8(section.file)};
    QStringList files;
    // The last options.years years ending at lastYear: lastYear 2025 with years 20 gives 2006.lav
    // to 2025.lav; years 0 gives no files.
    for (int year = options.lastYear - options.years + 1; year <= options.lastYear; ++year)
        files << QString::number(year) + QString::fromUtf8(section.file);
    return files;
}

int DataSectionRecords(const DataSection& section, const DataGenOptions& options)
{
    // The section's count scaled and divided among its year files: 50000 job cards at scale 1 over
    // 20 years give 2500 a file. Rounded to nearest, with at least one record even at tiny scales.
    const double total = section.records * options.scale / (section.perYear ? options.years : 1);
    return qMax(1, int(std::lround(total)));
}

void GenerateData(const DataGenOptions& options)
{
    // mkpath creates missing parents; the absolute path ends in a slash because file names are
    // appended to it directly.
    QDir().mkpath(options.folder);
    const QString folder = QDir(options.folder).absolutePath() + u'/';
    for (const DataSection& section : Sections) {
        // Every row in the table has a layout, so this only guards a row that carries none.
        if (!section.layout)
            continue;
        const int count = DataSectionRecords(section, options);
        const QStringList files = DataSectionFiles(section, options);
        for (int i = 0; i < files.size(); ++i) {
            // year follows the order DataSectionFiles lists, earliest first, and is 0 for
            // single-file sections, which the fill functions take as having no year.
            const int year = section.perYear ? options.lastYear - options.years + 1 + i : 0;
            writeArchive(folder + files.at(i), section, options.seed, year, count);
        }
    }
    // Settings are written after all the archives.
    writeSettings(folder);
}

}  // namespace motrivo
