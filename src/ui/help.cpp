/*
 * Builds the fixed-size help window: a banner, a red bold title, a read-only wrapped text and a
 * link that opens Guida.pdf from the program folder. setTopic fills the window for one topic.
 * ShowHelp runs one such window modally on the stack, and HelpText loads a topic's text from the
 * compiled-in resources.
 */
#include "help.h"

#include "desktop.h"
#include "seam.h"
#include "widgets.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace motrivo {

TfrmGuida::TfrmGuida(QWidget* owner)
    : FixedDialog(QStringLiteral("frmGuida"), QStringLiteral(" Guida all'utilizzo del software"), owner)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeImage(this, QStringLiteral("imgLogo"), QStringLiteral(":/icons/guida_banner.svg"),
                                QSize(600, 60)));

    m_title = new QLabel(QStringLiteral("Argomento della guida."), this);
    m_title->setObjectName(QStringLiteral("lblTitolo"));
    QFont tf = m_title->font();
    tf.setBold(true);
    tf.setPointSize(16);
    m_title->setFont(tf);
    m_title->setStyleSheet(QStringLiteral("color: crimson;"));
    layout->addWidget(m_title);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("txtGuida"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont mf = m_text->font();
    mf.setBold(true);
    mf.setPointSize(12);
    m_text->setFont(mf);
    layout->addWidget(m_text, 1);

    auto* bottom = new QHBoxLayout;
    auto* pdf = MakePicture(this, QStringLiteral("imgPDF"), QStringLiteral(":/icons/pdf.svg"), QString(), 24);
    auto* link = new LinkLabel(QStringLiteral("lnkWeb"), QStringLiteral("Visualizza guida in formato PDF"), this);
    link->addTwin(pdf);
    // The path is built at each click from ProgramFolder().
    connect(link, &LinkLabel::clicked, this, [] {
        TMisc::Open(QUrl::fromLocalFile(ProgramFolder() + QStringLiteral("Guida.pdf")));
    });
    bottom->addWidget(pdf);
    bottom->addWidget(link);
    bottom->addStretch();
    bottom->addWidget(makeChiudi());
    layout->addLayout(bottom);

    setFixedSize(676, 598);
}

void TfrmGuida::setTopic(const QString& title, const QString& text)
{
    m_title->setText(title);
    m_text->setPlainText(text);
}

void ShowHelp(QWidget* owner, const QString& title, const QString& text)
{
    // Lives on the stack, so it is destroyed when RunModal returns.
    TfrmGuida help(owner);
    help.setTopic(title, text);
    RunModal(&help);
}

QString HelpText(const char* topic)
{
    QFile file(QStringLiteral(":/help/%1.txt").arg(QLatin1String(topic)));
    // qFatal ends the program here, so an unknown topic never yields an empty text.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no help text for the topic %s", topic);
    // A checkout with Windows line ends reads as the file was written.
    const QByteArray text = file.readAll().replace('\r', QByteArray()).trimmed().replace("\n\n", "\r\n\r\n");
    // For example, the file's bytes A\r\n\r\nB\r\n lose their \r to become A\n\nB\n, are trimmed
    // to A\n\nB, and end as A\r\n\r\nB. A single line break inside the text stays \n.
    return QString::fromUtf8(text);
}

}  // namespace motrivo
