#pragma once
// The frame of a run that replaces rows of a key in its table (the SUSESO and SVCI stocks, the
// mutual tables, the SUSESO and SVCI movements and their kin): the preparation, the question when
// there are some, their delete, the selection, each selected source turned into its rows and
// inserted, all in one transaction, a stop between sources keeping what was stored, and the closing
// message. A database error fails the run with nothing of it kept.

#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "core/Progress.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"
#include "core/db/WorkTable.h"
#include "mutual_runs/MutualErrorList.h"
#include "mutual_runs/StockRfRun.h"
#include "session/dmBaseDatos.h"

namespace mutual_runs {

// Every row of a selection, each read by 'of'. Throws core::DbError.
template <class Source>
std::vector<Source> selectAll(const QString& sql, const core::Params& params,
                              Source (*of)(const core::Query&)) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    std::vector<Source> filas;
    while (q.next())
        filas.push_back(of(q));
    return filas;
}

// The companies and portfolios a stock selects over its valuation rows "x": the run's lists when
// it consolidates, else the user's company and the portfolio typed. Adds their values to 'params'.
QString holdingsFilter(bool consolida, const QStringList& empresas, const QStringList& carteras,
                       const QString& empresa, const QString& cartera, core::Params& params);

// The rows of the run's table a run replaces, and who asks before.
struct RowsOfDate {
    QString donde;  // the condition that picks them
    core::Params clave;
    QString tituloPregunta;  // caption of the replace question; empty: replaced without asking
};

// The user's company's rows of the date.
RowsOfDate companyRowsOfDate(TDateTime fecha, const QString& empresa, const QString& tituloPregunta);

// False when the rows are there and the user declined to replace them. Throws core::DbError.
bool replaceAccepted(const QString& tabla, const RowsOfDate& filas);
// Throws core::DbError.
void deleteRows(const QString& tabla, const RowsOfDate& filas);
// A database error that ended a run: shown, then the run's own warning when it has one.
void runFailed(const core::DbError& e, const QString& caption, const QString& aviso, RunOutcome& out);

template <class Source, class Row>
struct RowRun {
    QString caption;  // titles the closing messages
    // Reads what the run needs and names the rows it replaces. May throw core::DbError.
    std::function<RowsOfDate()> prepare;
    // Runs after the delete. May throw core::DbError.
    std::function<std::vector<Source>()> select;
    // Sources stored after the delete and before the selection, all of them, with no progress, no
    // stop and not counted as read; once they stored a row, an empty selection ends with the closing
    // message. Unset: none. May throw core::DbError.
    std::function<std::vector<Source>()> previas;
    // Runs once the selection has rows, before the first of them (the caches of a valuation). Unset:
    // nothing. May throw core::DbError.
    std::function<void()> conFilas;
    // The source's rows, none when it gives none or its problem went to the error list; false stops
    // the run, keeping what was stored, with no closing message. May throw core::DbError.
    std::function<bool(const Source&, std::vector<Row>&)> rows;
    // An empty selection ends with "No Existe Información para datos Ingresados" instead of the
    // closing message.
    bool avisaSinFilas = true;
    bool admiteParada = true;
    QString avisoFallo;  // shown after the database error of a failed run
    // The error list's text for a refused insert; unset: the table's name. An empty text lists none.
    std::function<QString(const Source&)> errorInsercion;
    // Writes one row; unset: every column as the row binds it.
    std::function<void(core::WorkTableWriter&, const Row&)> inserta;
};

// 'rows' of a run that gives a source one row at the most: 'derive' fills it, or lists the source's
// problem and gives false.
template <class Source, class Row>
std::function<bool(const Source&, std::vector<Row>&)> oneRowEach(
    std::function<bool(const Source&, Row&)> derive) {
    return [derive = std::move(derive)](const Source& s, std::vector<Row>& filas) {
        Row r;
        if (derive(s, r))
            filas.push_back(std::move(r));
        return true;
    };
}

template <class Source, class Row>
void replaceRows(const RowRun<Source, Row>& run, MutualErrorList& errores, core::Progress& progress,
                 RunOutcome& out) {
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    const QString tabla = QString::fromLatin1(Row::table().name);
    try {
        const RowsOfDate filas = run.prepare();
        if (!replaceAccepted(tabla, filas))
            return;
        core::TransactionGuard guard(db);
        deleteRows(tabla, filas);
        errores.clear();
        std::optional<core::WorkTableWriter> writer;
        std::vector<Row> deLaFuente;
        // Stores the source's rows; false when the source stops the run.
        const auto store = [&](const Source& s) {
            deLaFuente.clear();
            const bool sigue = run.rows(s, deLaFuente);
            for (const Row& r : deLaFuente) {
                try {
                    if (run.inserta)
                        run.inserta(*writer, r);
                    else
                        writer->insert(r);
                } catch (const core::DbError&) {
                    const QString texto =
                        run.errorInsercion ? run.errorInsercion(s)
                                           : QStringLiteral("Error al Insertar Registro en Tabla ") + tabla;
                    if (!texto.isEmpty())
                        errores.Inserta_Errores(QStringLiteral("BASE DE DATOS : "), texto);
                    throw;
                }
                ++out.insertados;
            }
            return sigue;
        };
        bool conPrevias = false;
        if (run.previas) {
            const std::vector<Source> previas = run.previas();
            writer.emplace(db, Row::table());
            const int antes = out.insertados;
            for (const Source& s : previas) {
                if (!store(s)) {
                    guard.commit();
                    return;
                }
            }
            conPrevias = out.insertados > antes;
        }
        const std::vector<Source> fuentes = run.select();
        if (fuentes.empty() && !conPrevias && run.avisaSinFilas) {
            guard.commit();
            core::ui().information(run.caption,
                                   QStringLiteral("No Existe Información para datos Ingresados"));
            return;
        }
        if (run.conFilas && !fuentes.empty())
            run.conFilas();
        if (!writer)
            writer.emplace(db, Row::table());
        progress.start(QStringLiteral("Registro :"), static_cast<int>(fuentes.size()));
        bool abortado = false;
        for (const Source& s : fuentes) {
            if (run.admiteParada && progress.cancelled()) {
                abortado = true;
                break;
            }
            ++out.leidos;
            progress.setRecord(out.leidos);
            if (!store(s)) {
                guard.commit();
                progress.finish();
                return;
            }
        }
        guard.commit();
        progress.finish();
        stockRunEnded(run.caption, abortado, out);
    } catch (const core::DbError& e) {
        progress.finish();
        runFailed(e, run.caption, run.avisoFallo, out);
    }
}

}  // namespace mutual_runs
