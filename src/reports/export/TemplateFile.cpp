#include "reports/export/TemplateFile.h"

#include "core/DateTime.h"

#include <QDir>
#include <QFileInfo>

#include "core/AnsiTextFile.h"
#include "core/Ui.h"
#include "reports/export/ExportValueText.h"
#include "reports/export/GeneratedFiles.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"

namespace reports {

QString exportSeparator() {
    const QString value = ExcelExportSettings::read().Separador;
    return value.isEmpty() ? QStringLiteral(";") : value;
}

QChar loadSeparator() { return exportSeparator().at(0); }

TDateTime fileDate(const QString& field, bool separated) {
    const QString day = field.mid(0, 2);
    const QString month = field.mid(separated ? 3 : 2, 2);
    const QString year = field.mid(separated ? 6 : 4, 4);
    bool okDay = false, okMonth = false, okYear = false;
    const int d = day.trimmed().toInt(&okDay);
    const int m = month.trimmed().toInt(&okMonth);
    const int y = year.trimmed().toInt(&okYear);
    TDateTime date = core::kNullDate;
    if (!okDay || !okMonth || !okYear || !core::TryEncodeDate(y, m, d, date)) return core::kNullDate;
    return date;
}

namespace {

bool readInto(const std::optional<double>& read, double& value) {
    value = read.value_or(0);
    return read.has_value();
}

}  // namespace

bool fileAmount(const QString& field, double& value, session::reg::NumberKind kind) {
    return readInto(session::reg::readLoadNumber(field, kind, {.decimal = SessionDecimalSeparator()}), value);
}

bool fileLooseAmount(const QString& field, double& value, session::reg::NumberKind kind) {
    return readInto(session::reg::readLoadNumber(field, kind, {.eitherMark = true}), value);
}

QString sampleNumber(const QString& pointWritten) {
    QString text = pointWritten;
    return text.replace(QLatin1Char('.'), SessionDecimalSeparator());
}

bool writeTemplateFile(const QString& caption, const QString& path, const QStringList& lines, bool lastLineEnds,
                       const QString& shownName, bool openWritten) {
    // The template goes to the temporary folder: without one (a relative path, or the file
    // system's root) it is refused rather than written somewhere the user would not look.
    const QFileInfo target(path);
    if (target.isRelative() || target.absoluteDir().isRoot() || !target.absoluteDir().exists()) {
        core::ui().warning(caption, QStringLiteral("No existe directorio temporal para el archivo ") + target.fileName());
        return false;
    }
    if (target.exists()) {
        const QString name = shownName.isEmpty() ? path : shownName;
        if (!DM_Comun().DialogoBox(caption, QStringLiteral("El archivo : ") + name + QStringLiteral(" ya existe.") +
                                                QLatin1Char('\n') + QStringLiteral("¿Desea Reemplazarlo?")))
            return false;
    }
    // The old template stays until the new one is complete (the writer replaces it atomically).
    core::AnsiTextFile file(path);
    QString error;
    bool written = file.open(&error);
    if (written) {
        for (int i = 0; i < lines.size(); ++i) {
            if (i + 1 < lines.size() || lastLineEnds)
                file.writeLine(lines[i]);
            else
                file.write(lines[i]);
        }
        written = file.commit(&error);
    }
    if (!written) {
        // The writer's text names the file and why it was refused.
        core::ui().warning(caption,
                           QStringLiteral("No se Puede accesar el archivo") + QLatin1Char('\n') + error);
        return false;
    }
    if (openWritten) OpenGeneratedFile(path);
    DM_Comun().MensajeBox(QStringLiteral("Generación de Archivo"), QStringLiteral("El Archivo se Genero exitosamente"));
    return true;
}

bool writeBlankEndedTemplate(const QString& caption, const QString& path, const QStringList& lines, bool lastLineEnds,
                             const QString& shownName) {
    QStringList padded;
    for (int i = 0; i < lines.size(); ++i)
        padded << (i + 1 < lines.size() || lastLineEnds ? lines[i] + QLatin1Char(' ') : lines[i]);
    return writeTemplateFile(caption, path, padded, lastLineEnds, shownName);
}

}  // namespace reports
