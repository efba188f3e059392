/*
 * Gives every fuzz target the same ten layout pointers, one scratch path for the reader under
 * test, and a check macro. Layouts builds the layouts once, on its first call, and keeps them for
 * the whole process. WriteScratch rewrites the file at one fixed path, so a path it returns holds
 * only the bytes of the latest call. FUZZ_CHECK stops the process at the first false condition,
 * after printing where it failed.
 */
#pragma once
// What every fuzz target shares: the layouts of the record archives, a
// temporary file to hand the readers, and a check that aborts so that
// libFuzzer keeps the input.
#include "core/record.h"
#include "core/schedadocumento.h"
#include "core/schedalavoro.h"
#include "core/schede.h"
#include "core/schedaautomezzo.h"
#include "core/schedapneumatico.h"
#include "core/schedascadenza.h"
#include "core/schedaarticolo.h"
#include "core/schedaattrezzatura.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace motrivo::fuzz {

// The layouts are function-local statics, so they are built on the first call and their addresses
// stay valid until the process ends.
inline const std::vector<const RecordLayout*>& Layouts()
{
    static const RecordLayout cliente(TSchedaClienteFields);
    static const RecordLayout fornitore(TSchedaFornitoreFields);
    static const RecordLayout articolo(TSchedaArticoloFields);
    static const RecordLayout attrezzatura(TSchedaAttrezzaturaFields);
    static const RecordLayout automezzo(TSchedaAutomezzoFields);
    static const RecordLayout lavoro(TSchedaLavoroFields);
    static const RecordLayout documento(TSchedaDocumentoFields);
    static const RecordLayout ddt(TSchedaDDTFields);
    static const RecordLayout pneumatico(TSchedaPneumaticoFields);
    static const RecordLayout scadenza(TSchedaScadenzaFields);
    // The order matters: targets pick a layout by an input byte modulo the size, and front() is
    // the customer layout that the list-rules target decodes.
    static const std::vector<const RecordLayout*> all = {&cliente, &fornitore, &articolo,   &attrezzatura, &automezzo,
                                                         &lavoro,  &documento, &ddt,        &pneumatico,   &scadenza};
    return all;
}

// One file in a folder of this process, rewritten for every input.
inline QString WriteScratch(const QByteArray& bytes)
{
    // The folder is made once per process, so every input reuses one folder and the one file name
    // below.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input"));
    // Removing the old file first means no byte of an earlier input can remain after a shorter
    // one.
    QFile::remove(path);
    QFile file(path);
    // A scratch file that can't be fully written aborts, so a reader is never run on a partial
    // input.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}

// The do/while(0) makes the macro one statement, so it works after an unbraced if, as the targets
// use it. Unlike assert, it stays active whatever NDEBUG says.
#define FUZZ_CHECK(cond)                                                                                               \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);                              \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)

}  // namespace motrivo::fuzz
