#pragma once
// The print, preview and PDF dialogs every priced document editor opens
// (quote, DDT, invoice), checked with each document a row: each command's
// dialog and its Annulla, the logo or its placeholder, the PDF file written
// again or refused, the print cancelled, refused or done, the preview. A
// document's own page (its texts, places and styles) stays in its own tests.
#include "printsession.h"

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

namespace motrivo::test {

struct PrintedDocument {
    const char* name;    // the first word of each row: "quote"
    const char* window;  // the editor's registered name
    std::function<QWidget*()> make;
    ControlTexts prepare;  // what the editor holds before any case (its archive)
    ControlTexts fixture;  // a document as the user leaves it on screen, not saved
    struct Copy {
        const char* command;
        const char* form;
        const char* caption;
        const char* action;
        QSize size;  // none where it is not checked
    };
    QList<Copy> copies;  // preview, print, PDF
    const char* pdfFile;
    const char* pdfTitle;
    QStringList pdfTexts;      // what the PDF of the fixture reads
    QStringList printedTexts;  // what its printed page reads
    const char* previewText;   // what its preview reads
};

// The documents of the prints: quote, DDT, invoice.
const PrintedDocument& QuotePrint();
const PrintedDocument& TransportPrint();
const PrintedDocument& InvoicePrint();

// The document's editor on its own program folder, registered, printing into
// PDF files, holding what the document prepares.
class PrintedSession : public DocumentPrintSession {
public:
    explicit PrintedSession(const PrintedDocument& document);
    const PrintedDocument& document() const { return m_document; }
    // The fixture on screen.
    void setFixture() { set(m_document.fixture); }

private:
    const PrintedDocument& m_document;
};

class PricedPrintTests : public QObject {
    Q_OBJECT
public:
    explicit PricedPrintTests(QList<const PrintedDocument*> documents) : m_documents(std::move(documents)) {}

private slots:
    void copies_data();
    void copies();
    void logo_data();
    void logo();
    void pdf_data();
    void pdf();
    void pdfThatCannotBeWritten_data();
    void pdfThatCannotBeWritten();
    void print_data();
    void print();
    void preview_data();
    void preview();

private:
    void addDocuments() const;
    const PrintedDocument& document() const;

    QList<const PrintedDocument*> m_documents;
};

}  // namespace motrivo::test
