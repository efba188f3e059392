#pragma once
// Hand-made articles of "Magazzino.pro" for the tests of the article
// imports: the record as the warehouse editor stores it, with what an older
// program or a crash may leave in it, and what a withdrawal must not touch.
#include <QByteArray>
#include <QString>

namespace motrivo::test {

struct Article {
    QString codice, descrizione, prezzo, costo, giacenza, valore = {}, note = {};
};

// The article as the warehouse editor would store it, with bytes past a
// field's text and a byte Windows-1252 leaves undefined: a withdrawal must
// carry them over.
QByteArray Image(const Article& a);
QString FieldOf(const QByteArray& record, const char* name);
// The record's bytes with Giacenza and Valore blanked out: what must not
// change in a withdrawal.
QByteArray OutsideStockAndValue(QByteArray record);

}  // namespace motrivo::test
