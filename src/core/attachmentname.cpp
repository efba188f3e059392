#include "attachmentname.h"

#include "cp1252.h"
#include "schedaarticolo.h"
#include "schedaattrezzatura.h"
#include "schedaautomezzo.h"
#include "schedalavoro.h"
#include "schedapneumatico.h"
#include "schede.h"

#include <climits>

namespace motrivo {

// The seven records that keep attachments: a name fitted to another width
// would be cut again by one of them.
static_assert(FieldWidth(TSchedaClienteFields, "File") == kAttachmentNameWidth);
static_assert(FieldWidth(TSchedaFornitoreFields, "File") == kAttachmentNameWidth);
static_assert(FieldWidth(TSchedaArticoloFields, "File") == kAttachmentNameWidth);
static_assert(FieldWidth(TSchedaAttrezzaturaFields, "File") == kAttachmentNameWidth);
static_assert(FieldWidth(TSchedaAutomezzoFields, "File") == kAttachmentNameWidth);
static_assert(FieldWidth(TSchedaPneumaticoFields, "File") == kAttachmentNameWidth);
static_assert(FieldWidth(TSchedaLavoroFields, "File") == kAttachmentNameWidth);

namespace {

// The longest name a folder holds, in the bytes the system stores. The
// chosen file's own name is within it; the " (2)" of a further copy is not,
// so every name given is measured against it too.
constexpr qsizetype kNameBytes = NAME_MAX;

// Once every character is one of Windows-1252 none is a surrogate, so a
// character is one to three bytes.
qsizetype Utf8Size(QChar c)
{
    return c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : 3;
}

qsizetype Utf8Size(QStringView text)
{
    qsizetype size = 0;
    for (QChar c : text)
        size += Utf8Size(c);
    return size;
}

// A letter beyond the first 65536 is one character to the user, two UTF-16
// units: it becomes one '_', as it would have become one '?' in the record.
// Replacing first leaves no surrogate pair for a later cut to split.
QString Replaced(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate())
            ++i;
        out += FitsCp1252(c) ? c : QChar(u'_');
    }
    return out;
}

// The longest beginning of text of at most chars characters and bytes bytes.
QString Beginning(const QString& text, qsizetype chars, qsizetype bytes)
{
    qsizetype n = 0;
    for (; n < text.size() && n < chars; ++n) {
        bytes -= Utf8Size(text.at(n));
        if (bytes < 0)
            break;
    }
    return text.left(n);
}

}  // namespace

QString FittedAttachmentName(const QString& name, int copy)
{
    const QString fitting = Replaced(name);
    const QString mark = copy > 1 ? QStringLiteral(" (%1)").arg(copy) : QString();
    // An "extension" taking more than half the room is a dot in the middle
    // of a sentence, not a type any program goes by: such a name is cut at
    // its end. Keeping half the room for the stem also leaves it room for
    // any mark.
    const qsizetype dot = fitting.lastIndexOf(u'.');
    const bool typed = dot > 0 && 2 * (fitting.size() - dot) <= kAttachmentNameWidth
                       && 2 * Utf8Size(QStringView(fitting).mid(dot)) <= kNameBytes;
    const QString tail = mark + (typed ? fitting.mid(dot) : QString());
    QString stem = Beginning(typed ? fitting.left(dot) : fitting, kAttachmentNameWidth - tail.size(),
                             kNameBytes - Utf8Size(tail));
    // The name is trimmed wherever it is read back: a cut that ends it in a
    // blank would store a name other than the copy's.
    if (tail.isEmpty())
        while (!stem.isEmpty() && stem.back() <= u' ')
            stem.chop(1);
    return stem + tail;
}

}  // namespace motrivo
