#include "generator/GeneratorWriteStep.h"

#include <QDir>
#include <QFileInfo>

#include "generator/GeneratorFile.h"
#include "core/FileReplacement.h"
#include "core/Progress.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/TransactionGuard.h"
#include "core/db/WorkTable.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"

namespace generator {

AsWrittenInsert::AsWrittenInsert(const QString& table, const QStringList& columns,
                                 const std::function<bool(const QString&)>& isDate)
    : columns_(columns), table_(std::make_unique<core::WorkTable>()) {
    names_.push_back(table.toLatin1());
    for (const QString& c : columns) {
        names_.push_back(c.toLatin1());
        isDate_.push_back(isDate && isDate(c) ? 1 : 0);
    }
    table_->name = names_.front().constData();
    for (size_t i = 1; i < names_.size(); ++i) {
        // The kind only names the column here: each value binds by its own type.
        table_->columns.push_back({names_[i].constData(), core::WorkColumnKind::Text, 0, ""});
    }
    writer_ = std::make_unique<core::WorkTableWriter>(dmBaseDatos().Conexion_BaseDatos, *table_);
}

AsWrittenInsert::~AsWrittenInsert() = default;

void AsWrittenInsert::insert(const core::RecordValues& asWritten) {
    for (int i = 0; i < columns_.size(); ++i) {
        const auto it = asWritten.constFind(columns_[i]);
        if (it == asWritten.constEnd())
            continue;
        const QVariant& v = it.value();
        const int type = v.typeId();
        // A NULL stays empty, in a date column too: not the null date.
        if (!v.isValid() || v.isNull()) {
            writer_->null(i);
        } else if (isDate_[static_cast<size_t>(i)]) {
            writer_->date(i, v.toDouble());
        } else if (type == QMetaType::QString) {
            writer_->text(i, *static_cast<const QString*>(v.constData()));
        } else if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt ||
                   type == QMetaType::Bool) {
            writer_->integer(i, v.toLongLong());
        } else {
            writer_->number(i, v.toDouble());
        }
    }
    writer_->exec();
}

void AsWrittenInsert::text(int column, const QString& value) {
    writer_->text(column, value);
}

void AsWrittenInsert::text(int column, QStringView value) {
    writer_->text(column, value);
}

void AsWrittenInsert::date(int column, TDateTime value) {
    writer_->date(column, value);
}

void AsWrittenInsert::number(int column, double value) {
    writer_->number(column, value);
}

void AsWrittenInsert::exec() {
    writer_->exec();
}

namespace {

WriteOutcome writeGeneratorFile(const WriteFile& file, const Inputs& form, bool bCierre, WriteBody& body,
                                core::Ui& ui, core::Progress& progress) {
    WriteOutcome outcome;
    if (form.cartera.trimmed().isEmpty()) {
        ui.error(file.caption, file.missingPortfolio);
        outcome.foco = Control::Cartera;
        return outcome;
    }
    if (form.fechaProceso == 0) {
        ui.error(file.caption, file.missingDate);
        outcome.foco = Control::FechaProceso;
        return outcome;
    }
    if (form.directorioDestino.trimmed().isEmpty()) {
        ui.error(file.caption, file.missingFolder);
        return outcome;
    }

    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    WriteRun run;
    run.pid = session::RunId();
    run.empresaUsuario = DM_Variables_Menu().sEmpresa_Usuario;
    run.form = form;
    run.empresas = QStringList{run.empresaUsuario};
    run.carteras = QStringList{form.cartera.trimmed()};
    run.carteraEmpresa = form.cartera.trimmed();
    try {
        if (form.consolida) {
            run.empresas = runPairs(QStringLiteral("Empresa"), run.pid);
            run.carteras = runPairs(QStringLiteral("Cartera"), run.pid);
            run.carteraEmpresa =
                DM_ComunInversiones().Determina_Cartera_Pid(run.empresaUsuario, double(run.pid));
        }
        if (!body.prepare(run, ui))
            return outcome;
        const QString name = file.prefix.isEmpty() ? fileName(file.letter, form.fechaProceso,
                                                              body.groupLetter(run), file.ending)
                                                   : fileName(file.prefix, file.dateFormat, form.fechaProceso,
                                                              body.groupLetter(run), file.ending);
        const QString path = QDir(form.directorioDestino).filePath(name);
        outcome.archivo = path;
        if (QFileInfo::exists(path) && !bCierre &&
            !ui.question(file.caption, QStringLiteral("El archivo : ") + name +
                                           QStringLiteral(" ya existe.\n¿Desea Reemplazarlo?"))) {
            return outcome;
        }
        FileCompany& company = run.company;
        const bool identidad = file.headerCompany == HeaderCompany::UserCompany
                                   ? userCompany(run.empresaUsuario, company)
                                   : reportingCompany(run.empresaUsuario, run.carteraEmpresa, company);
        if (!identidad) {
            ui.error(file.caption, file.missingIdentity);
            return outcome;
        }
        const QString& shown = file.namesPath ? path : name;
        core::FileReplacement replacement(db, path);
        QString replaceError;
        if (!replacement.begin(&replaceError)) {
            ui.error(file.caption, replaceError);
            return outcome;
        }
        core::AnsiTextFile& text = replacement.file();
        if (!text.open()) {
            ui.error(file.caption, file.inUse.arg(shown));
            return outcome;
        }
        // Said before the count, which takes seconds on a large selection.
        const QString generando = QStringLiteral("Generando Archivo ") + path;
        progress.start(generando, 0);
        progress.start(generando, body.count(run));

        QString record, error;
        const auto line = [&text](const QString& r) { text.writeLine(r); };
        const QString notWritten = QStringLiteral("No se generó el archivo ") + name;
        // A header or trailer that does not fit names no holding: listed, and the step stops.
        const auto refuseOwnRecord = [&] {
            if (form.errores) {
                form.errores->setHolding(QString(), QString(), QString(), QString());
                form.errores->Inserta_Errores(name, error);
                ui.error(file.caption, notWritten);
            } else {
                ui.error(file.caption, error + QLatin1Char('\n') + notWritten);
            }
            progress.finish();
        };
        if (!renderRecord(*file.header, headerValues(company, form.fechaProceso), record, &error)) {
            refuseOwnRecord();
            return outcome;
        }
        line(record);

        core::TransactionGuard guard(db);
        if (!file.asWrittenTable.isEmpty()) {
            core::Query wipe = db.query();
            wipe.exec(QStringLiteral("DELETE FROM ") + file.asWrittenTable);
        }
        body.begin(run);
        body.open(run);
        int selected = 0;
        int written = 0;
        const auto counting = [&](const QString& r) {
            line(r);
            ++written;
        };
        // A value that does not fit its field lists its row and the step goes on, so the user sees
        // every such row at once; the file is then not written.
        bool refused = false;
        while (body.next()) {
            if (progress.cancelled()) {
                ui.error(file.caption, file.asWrittenTable.isEmpty()
                                           ? QStringLiteral("Generación cancelada: el archivo ") + name +
                                                 QStringLiteral(" no se modificó")
                                           : QStringLiteral("Generación cancelada: el archivo ") + name +
                                                 QStringLiteral(" y la tabla ") + file.asWrittenTable +
                                                 QStringLiteral(" no se modificaron"));
                progress.finish();
                return outcome;
            }
            if (!body.write(counting, error)) {
                if (error.isEmpty() || !form.errores) {
                    if (!error.isEmpty())
                        ui.error(file.caption, error + QLatin1Char('\n') + notWritten);
                    progress.finish();
                    return outcome;
                }
                body.nameHolding(*form.errores);
                form.errores->Inserta_Errores(name, error);
                error.clear();
                refused = true;
            }
            progress.setRecord(++selected);
        }
        core::RecordValues trailer = trailerValues(written + 2);
        body.trailer(trailer);
        if (!renderRecord(*file.trailer, trailer, record, &error)) {
            refuseOwnRecord();
            return outcome;
        }
        if (refused) {
            progress.finish();
            ui.error(file.caption, notWritten);
            return outcome;
        }
        line(record);
        if (!replacement.commit(guard, &replaceError)) {
            ui.error(file.caption, replaceError);
            progress.finish();
            return outcome;
        }
        progress.finish();
        outcome.ok = true;
        outcome.registros = written;
        if (!bCierre) {
            ui.information(QStringLiteral("Generación de Archivo"),
                           fileCreatedMessage(path, file.createdSaysExitosamente));
        }
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        progress.finish();
        outcome.ok = false;
    }
    return outcome;
}

}  // namespace

WriteOutcome runWriteStep(const WriteFile& file, const Inputs& form, bool bCierre, WriteBody& body,
                          core::Ui& ui, core::Progress& progress) {
    WriteOutcome outcome = writeGeneratorFile(file, form, bCierre, body, ui, progress);
    if (form.pasos)
        form.pasos->record(outcome.ok);
    return outcome;
}

QString fileCreatedMessage(const QString& path, bool exitosamente) {
    const QFileInfo file(path);
    return QStringLiteral("El archivo ") + file.fileName() +
           (exitosamente ? QStringLiteral(" ha sido creado exitósamente")
                         : QStringLiteral(" ha sido creado")) +
           QStringLiteral("\nen la carpeta: ") +
           QDir::toNativeSeparators(file.absolutePath() + QLatin1Char('/'));
}

QString WriteBody::groupLetter(const WriteRun& run) {
    return generator::groupLetter(run.form.consolida, run.carteraEmpresa, run.carteras);
}

Scope scopeOf(const WriteRun& run, const QString& prefix, const QString& suffix) {
    return scopeOf(run.form.consolida, run.empresaUsuario, run.form.cartera, run.empresas, run.carteras,
                   prefix, suffix);
}

int countRows(const QString& sql, const core::Params& params) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM (") + sql.section(QStringLiteral(" ORDER BY "), 0, 0) +
              QStringLiteral(") t"));
    q.bindAll(params);
    q.exec();
    return q.next() ? q.asInt(0) : 0;
}

QString fundClassJoin(const QString& portfolioColumn) {
    return QStringLiteral(
               " LEFT JOIN (SELECT a.ELEMENTO, b.DESCRIPCION_NODO FROM YQ_SYS_CLASIF_OBJ a"
               " JOIN YQ_SYS_EST_CLA b ON b.CODIGO_OBJETO = a.CODIGO_CLASIF AND b.NODO = a.NODO"
               " WHERE a.OBJETO = 'CARTERA' AND a.CODIGO_CLASIF = 'CLAFON-132') cla ON cla.ELEMENTO = ") +
           portfolioColumn;
}

QString pricedPortfolios(const QString& dateParam) {
    return QStringLiteral(
               "SELECT pc.Nemotecnico FROM YQ_FIN_PRECIOS pc JOIN YQ_FIN_CARTERAS cc"
               " ON cc.COD_CARTERA = pc.Nemotecnico WHERE pc.Tipo_Precio = 'PART-APV'"
               " AND pc.Fecha_Precio = ") +
           dateParam;
}

}  // namespace generator
