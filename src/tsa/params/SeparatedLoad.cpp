#include "tsa/params/SeparatedLoad.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Settings.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/MemTable.h"
#include "core/db/Query.h"
#include "reports/export/RPreview.h"
#include "reports/export/TemplateFile.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Nemotecnicos.h"
#include "session/lookups/DM_Codigos_generales.h"
#include "session/shell/RunningForm.h"
#include "tsa/params/TFrmMatrizVersion.h"

namespace tsa::params {

namespace {
bool exists(const QString& sql, const QString& code) {
    if (code.trimmed().isEmpty())
        return false;
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(sql);
    q.bind(QStringLiteral(":codigo"), code.trimmed());
    q.exec();
    return q.next();
}
}  // namespace

std::optional<double> loadNumber(const QString& field, session::reg::NumberKind kind) {
    return session::reg::readLoadNumber(field, kind, {.eitherMark = true});
}

std::optional<TDateTime> loadDate(const QString& field, bool separated) {
    const TDateTime date = reports::fileDate(field, separated);
    if (date == core::kNullDate)
        return std::nullopt;
    return date;
}

bool isGeneralCode(const QString& codGeneral, const QString& code) {
    QString description;
    bool found = false;
    DM_Codigos_generales().Leer_Codigo_General(codGeneral, code.trimmed(), description, found);
    return found;
}

bool isFixedIncomeTicker(const QString& ticker) {
    bool found = false;
    QString issuer, instrument, series;
    TDateTime issued = 0;
    DM_Ayuda_Nemotecnicos().Leer_Nemotecnico(ticker.trimmed(), QString(), found, issuer, instrument, series,
                                             issued);
    return found;
}

bool isInstrument(const QString& code) {
    return exists(QStringLiteral("SELECT 1 FROM YQ_FIN_INSTRUM WHERE COD_INSTRUMENTO = :codigo"), code);
}

QChar regionalListSeparator() {
    // Read as Windows reads it: QSettings takes "sList=," for a list of two empty values.
    const QString ini = QDir(DM_Comun().directorio_windows()).filePath(QStringLiteral("WIN.INI"));
    const QString list = core::IniSettings(ini).readString(QStringLiteral("intl"), QStringLiteral("sList"));
    return list.isEmpty() ? QLatin1Char(';') : list.at(0);
}

void defineErrorList(core::MemTable& errors) {
    // Wide enough for the longest module and message of the loads.
    errors.addField(QStringLiteral("Modulo"), core::FieldType::String, 60);
    errors.addField(QStringLiteral("Error"), core::FieldType::String, 200);
}

QString lineError(const QString& what, int line, const QString& suffix) {
    return QStringLiteral("Error al obtener ") + what + QStringLiteral(", linea : ") + QString::number(line) +
           suffix;
}

std::optional<QString> takeLoadFileName(QLineEdit* fileEdit) {
    QString name = fileEdit->text().trimmed();
    if (name.startsWith(QLatin1Char('"')))
        name.remove(0, 1);
    if (name.endsWith(QLatin1Char('"')))
        name.chop(1);
    fileEdit->setText(name);
    if (name.isEmpty() || !QFileInfo(name).isFile()) {
        core::ui().error(QStringLiteral("ERROR"), name.isEmpty()
                                                      ? QStringLiteral("Debe ingresar Archivo de Lectura")
                                                      : QStringLiteral("Archivo de Lectura no Existe"));
        fileEdit->setFocus();
        return std::nullopt;
    }
    return name;
}

bool loadWithErrorList(QWidget* window, QLineEdit* fileEdit, QLabel* counter, core::MemTable& errors,
                       const ErrorListLoad& load, const session::reg::LoadRun::LineLoad& line) {
    const session::RunningForm running(*window);
    if (!running)
        return false;
    const std::optional<QString> file = takeLoadFileName(fileEdit);
    if (!file)
        return false;
    const QString& name = *file;
    session::reg::LoadRun run(window->windowTitle(), session::reg::LoadTransaction::PerLine);
    run.separator = reports::loadSeparator();
    run.fieldCount = load.fieldCount;
    run.started = [&errors](int) { errors.clear(); };
    run.paint = [counter](int done, int total) {
        counter->setText(QStringLiteral("Registros Procesados : %1 de %2").arg(done).arg(total));
        QCoreApplication::processEvents();
    };
    run.refused = [&errors, &load](int, const QString& why) {
        errors.append();
        errors.setValue(QStringLiteral("Modulo"), load.module);
        errors.setValue(QStringLiteral("Error"), why);
        errors.post();
    };
    if (run.run(name, line) != session::reg::LoadOutcome::Loaded)
        return false;
    DM_Comun().MensajeBox(QStringLiteral("Lectura"), QStringLiteral("Proceso Finalizado"));
    if (errors.recordCount() > 0)
        reports::runShowingFailure(window->windowTitle(),
                                   [&] { RPreview().Genera_Excel_Table(errors, load.exportTitle); });
    return true;
}

void writeLoadTemplate(const QString& caption, const QString& dialogTitle, const QString& proposedName,
                       const QList<TemplateLine>& lines) {
    // The replace question of the template is the one the user hears, naming the file alone.
    const QString path = core::ui().saveFileNameAskedByCaller(dialogTitle, proposedName,
                                                              QStringLiteral("Archivos CSV (*.csv)"));
    if (path.isEmpty())
        return;
    const QString separator = reports::exportSeparator();
    QStringList text;
    for (const TemplateLine& line : lines)
        text << line.fields.join(separator);
    reports::writeBlankEndedTemplate(caption, path, text, lines.isEmpty() || lines.last().endsWithBlank,
                                     QFileInfo(path).fileName());
}

LoadControls addLoadControls(TFrmMatrizVersion* window) {
    LoadControls c;
    auto* row = new QHBoxLayout;
    c.FilenameEdit = new QLineEdit(window);
    c.FilenameEdit->setObjectName(QStringLiteral("FilenameEdit"));
    c.Lbl_Registro = new QLabel(QStringLiteral("Registros Procesados :"), window);
    c.Lbl_Registro->setObjectName(QStringLiteral("Lbl_Registro"));
    c.BtnTXT = new QPushButton(QStringLiteral("&Estructura"), window);
    c.BtnTXT->setObjectName(QStringLiteral("BtnTXT"));
    c.BtnTXT->setToolTip(QStringLiteral("Estructura de Archivo"));
    c.BtnGenera = new QPushButton(QStringLiteral("&Carga"), window);
    c.BtnGenera->setObjectName(QStringLiteral("BtnGenera"));
    c.BtnGenera->setToolTip(QStringLiteral("Carga de Tasas"));
    row->addWidget(new QLabel(QStringLiteral("Archivo Lectura :"), window));
    row->addWidget(c.FilenameEdit, 1);
    row->addWidget(c.BtnTXT);
    row->addWidget(c.BtnGenera);
    auto* layout = static_cast<QVBoxLayout*>(window->layout());
    layout->addLayout(row);
    layout->addWidget(c.Lbl_Registro);
    return c;
}

void deleteAndInsert(core::Database& db, const QString& table, const QList<QPair<QString, QVariant>>& key,
                     const QList<QPair<QString, QVariant>>& values) {
    QStringList where, columns, params;
    for (const auto& [column, value] : key)
        where << column + QStringLiteral(" = :k_") + column;
    core::Query del = db.query();
    del.prepare(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") +
                where.join(QStringLiteral(" AND ")));
    for (const auto& [column, value] : key)
        del.bindAll({{QStringLiteral(":k_") + column, value}});
    del.exec();
    for (const auto& [column, value] : values) {
        columns << column;
        params << QLatin1Char(':') + column;
    }
    core::Query ins = db.query();
    ins.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(table, columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
    for (const auto& [column, value] : values)
        ins.bindAll({{QLatin1Char(':') + column, value}});
    ins.exec();
}

}  // namespace tsa::params
