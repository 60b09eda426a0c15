#include "session/register/LoadRun.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <memory>

#include "core/AnsiTextFile.h"
#include "core/PacedProgress.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/TransactionGuard.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"

namespace session::reg {

bool LoadRun::readLines(const QString& fileName, QStringList& lines) const {
    lines.clear();
    if (fileName.isEmpty() || !QFileInfo::exists(fileName)) {
        const QString title = missingTitle.isEmpty() ? caption_ : missingTitle;
        const QString text = QStringLiteral("No se encontro archivo: ") + fileName;
        if (missingIsInformation)
            core::ui().information(title, text);
        else
            core::ui().error(title, text);
        return false;
    }
    if (!QFileInfo(fileName).isFile() || !core::readAnsiLines(fileName, lines)) {
        core::ui().warning(caption_, QStringLiteral("Archivo esta siendo utilizado o esta corrupto ..."));
        return false;
    }
    // A file without lines loads nothing: telling the user it was loaded would hide a wrong file.
    if (emptyFileLoads)
        return true;
    if (lines.isEmpty()) {
        core::ui().error(caption_, QStringLiteral("El archivo está vacío: ") + fileName);
        return false;
    }
    if (lines.size() == 1 && isHeading(1, fieldsOf(lines.first()))) {
        core::ui().error(caption_, onlyHeading(fileName));
        return false;
    }
    return true;
}

QString LoadRun::onlyHeading(const QString& fileName) {
    return QStringLiteral("El archivo : ") + QFileInfo(fileName).fileName() +
           QStringLiteral(" solo contiene el encabezado: no tiene líneas que cargar");
}

void LoadRun::replaces(const QString& key, std::function<void(core::Database& db)> remove) {
    replaced_.append({key, std::move(remove)});
}

void LoadRun::storing(const QString& key, core::Database& db) {
    for (Replaced& r : replaced_)
        if (!r.removed && r.key == key) {
            r.remove(db);
            r.removed = true;
        }
}

QStringList LoadRun::fieldsOf(const QString& text) const {
    QStringList fields;
    if (widths.isEmpty()) {
        StringArray200 split;
        DM_Comun().Separa_Campos_String(separator, QLatin1Char('"'), text, split);
        for (const QString& field : split) fields << field;
    } else {
        int position = 0;
        for (int width : widths) {
            fields << text.mid(position, width);
            position += width;
        }
    }
    while (fields.size() < fieldCount) fields << QString();
    return fields;
}

bool LoadRun::readFields(const QString& fileName, QList<QStringList>& lines,
                         const std::function<void()>& eachLine) {
    lines.clear();
    readFile_.clear();
    readTexts_.clear();
    QStringList texts;
    if (!readLines(fileName, texts)) return false;
    for (const QString& text : texts) {
        if (eachLine) eachLine();
        lines << fieldsOf(text);
        if (const int field = controlCharacterField(lines.last()); field > 0) {
            core::ui().error(caption_, controlCharacterRefusal(static_cast<int>(lines.size()), field));
            return false;
        }
    }
    readFile_ = fileName;
    readTexts_ = std::move(texts);
    return true;
}

QString LoadRun::notLoaded() {
    return QStringLiteral("El archivo no fue cargado: no tiene líneas válidas");
}

bool LoadRun::isHeading(int line, const QStringList& fields) const {
    if (line != 1 || heading.isEmpty())
        return false;
    for (qsizetype i = 0; i < qMax(fields.size(), heading.size()); ++i)
        if (fields.value(i).trimmed() != heading.value(i).trimmed())
            return false;
    return true;
}

QString LoadRun::controlCharacterRefusal(int line, int field) {
    return QStringLiteral("Caracter de control en Campo %1, Linea %2").arg(field).arg(line);
}

int LoadRun::controlCharacterField(const QStringList& fields) {
    for (int i = 0; i < fields.size(); ++i)
        for (const QChar c : fields[i])
            if (c.category() == QChar::Other_Control)
                return i + 1;
    return 0;
}

LoadOutcome LoadRun::run(const QString& fileName, const LineLoad& load) {
    total_ = accepted_ = refused_ = 0;
    QStringList lines;
    // What readFields read is what this run loads: what was checked before is what is stored.
    if (!readFile_.isEmpty() && readFile_ == fileName) {
        lines = std::move(readTexts_);
        readFile_.clear();
        readTexts_.clear();
    } else if (!readLines(fileName, lines)) {
        return LoadOutcome::Failed;
    }
    total_ = static_cast<int>(lines.size());
    for (Replaced& r : replaced_)
        r.removed = false;

    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    int number = 0;
    int reported = -1;
    int painted = -1;
    const std::function<void(int, int)> pacedPaint =
        paint ? core::pacedRecords([&](int done, int total) {
            painted = done;
            paint(done, total);
        })
              : nullptr;
    const auto report = [&] {
        reported = number;
        if (progress) progress(number, total_);
        if (pacedPaint) pacedPaint(number, total_);
    };
    // A run that stops half way shows where it stopped, before it says why.
    const auto paintReported = [&] {
        if (paint && reported >= 0 && painted != reported) {
            painted = reported;
            paint(reported, total_);
        }
    };
    const auto paintAtEnd = qScopeGuard(paintReported);
    // The run's own transaction (AllOrNothing, PerLine) or one per accepted line (PerRecord).
    std::unique_ptr<core::TransactionGuard> whole;
    try {
        if (rule_ != LoadTransaction::PerRecord) whole = std::make_unique<core::TransactionGuard>(db);
        // Inside the run's transaction: what a load writes before its first line goes with the file.
        if (started) started(total_);
        for (const QString& text : lines) {
            report();
            if (cancelled && cancelled()) return LoadOutcome::Cancelled;  // the guard undoes the run's writes
            ++number;
            const LoadLine line{number, text, fieldsOf(text)};
            if (isHeading(number, line.fields))
                continue;
            const int badField = controlCharacterField(line.fields);
            if (badField > 0 && controlCharacter) {
                ++refused_;
                controlCharacter(number, badField);
                continue;
            }
            QString refusal;
            if (badField > 0) {
                refusal = controlCharacterRefusal(number, badField);
            } else if (rule_ == LoadTransaction::PerRecord) {
                core::TransactionGuard record(db);
                refusal = load(line, db);
                if (refusal.isEmpty()) record.commit();
            } else {
                refusal = load(line, db);
            }
            if (refusal.isEmpty()) {
                ++accepted_;
                continue;
            }
            ++refused_;
            if (rule_ == LoadTransaction::AllOrNothing || (badField > 0 && !refused)) {
                whole.reset();
                paintReported();
                core::ui().error(caption_, refusal);
                return LoadOutcome::Refused;
            }
            if (refused) refused(number, refusal);
        }
        report();
        // The guard undoes the file.
        if (rule_ == LoadTransaction::WholeFile && refused_ > 0) return LoadOutcome::Refused;
        if (needsAcceptedLine && accepted_ == 0) return LoadOutcome::Refused;
        if (whole) whole->commit();
    } catch (const core::DbError& error) {
        whole.reset();
        paintReported();
        DM_Comun().ShowError(error);
        return LoadOutcome::Failed;
    }
    return LoadOutcome::Loaded;
}

}  // namespace session::reg
