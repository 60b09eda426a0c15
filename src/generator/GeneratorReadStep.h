#pragma once
// The read step every generator window shares ("&Proceso"): the input checks, the run's scope (one
// portfolio, or the consolidated pairs of the run), the custody nodes, the replace question, the
// scope's earlier work rows replaced, the loop over the source rows with progress and cancel, and
// the end. A file gives its own values of the skeleton and a body that opens its source rows and
// derives one work row from each.
//
// The run is all or nothing: the scope's earlier rows are deleted in the run's transaction, which
// its rows join, so a run that fails or is cancelled leaves the work table as it was.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "generator/GeneratorErrorList.h"
#include "core/DateTime.h"
#include "core/db/Query.h"

namespace core {
class Progress;
class WorkTableWriter;
struct WorkTable;
}  // namespace core

namespace generator {

// How the steps a window started ended: the automatic run writes no file whose read step did not
// end, and reports such a file as failed.
struct StepLog {
    int ended = 0;     // steps that returned
    bool done = true;  // every one of them read or wrote all it had to
    void clear() { *this = StepLog(); }
    void record(bool stepDone) {
        ++ended;
        done = done && stepDone;
    }
    bool succeeded() const { return ended > 0 && done; }
};

// The window's controls as the steps read them.
struct Inputs {
    QString cartera;         // portfolio box text ("CONSOLIDA" while a consolidated selection is active)
    bool consolida = false;  // "Consolida" ticked
    TDateTime fechaProceso = 0;
    QString directorioDestino;
    QString custodiable;  // texts of the three custody tree pickers
    QString excepcion;
    QString noCustodiable;
    StepLog* pasos = nullptr;  // the window's, told how each step ended; none outside a window
    // The window's error list: a write step lists there each row whose value does not fit its
    // field. None outside a window: the step says the first such row in its message.
    ErrorList* errores = nullptr;
};

// The control a failed input check puts the focus on.
enum class Control { Ninguno, Cartera, FechaProceso };

// The read step's run, set up before the loop.
struct ReadRun {
    qint64 pid = 0;
    QString empresaUsuario;
    Inputs form;
    QStringList empresas;  // consolidated: the run's pairs; else the user's company
    QStringList carteras;  // consolidated: the run's pairs; else the portfolio
    int nodoCustodiable = 0;
    int nodoExcepcion = 0;
    int nodoNoCustodiable = 0;
    core::Progress* progress = nullptr;  // the run's, while it is open
};

// A file's values of the skeleton.
struct ReadFile {
    QString archivo;           // "B2": the progress windows' captions
    QString caption;           // the window's caption: title of its messages
    QString workTable;         // the work table the step refills
    QString missingPortfolio;  // message of an empty portfolio
    QString noRows;  // message of a selection without rows; empty: the run ends as done, read nothing
    QString replaceQuestion = QStringLiteral("Generacion de Archivo Ya Existe, Reemplaza");
    QString questionCaption;  // title of the replace question; empty: the caption
    QString reading;          // the progress text over the rows; empty: "Procesando Archivo <archivo>"
    QString noRowsTitle = QStringLiteral("Generación de Archivos");
    QString finished = QStringLiteral("Proceso Finalizado");  // a user's run's end message; empty: none
    QString finishedWithErrors;  // the end message of a run that listed errors; empty: 'finished'
    // An empty selection stops the run and keeps the scope's earlier rows (else it empties the scope).
    bool emptyKeepsEarlierRows = false;
    // A cancel keeps the rows read so far (else nothing of the run); after the last row it is none.
    bool cancelKeepsRows = false;
    QString custodyProcess;  // process of the custody parameters ("SUPERB2"); empty: no custody group
    bool consolidationSkipsGrupo = false;  // the company 'GRUPO' is no company of the pairs
    bool consolidatesCompanies = false;    // a consolidated run may take several companies
    // The process whose parameter "DIRECTORIO" keeps the folder's first 30 characters; empty: the
    // settings file's "Directorio_Destino" keeps it.
    QString folderProcess;
};

// Thrown by a body that cannot go past a holding: the whole run stops with the message (an error
// box with the window's caption) and nothing of it is kept.
struct ReadStopped {
    QString message;
};

// Thrown by a body whose database error was shown already: the run fails and nothing of it is kept.
struct ReadFailed {};

struct Scope;

// What a file adds to the skeleton.
class ReadBody {
  public:
    virtual ~ReadBody() = default;
    virtual const core::WorkTable& table() const = 0;
    // The file's own checks of its inputs, after the common ones and before anything is read or
    // written. False: the step stops (the body said why), with the focus on 'foco'. Throws DbError.
    virtual bool accepts(const ReadRun&, Control& /*foco*/) { return true; }
    // After the run's scope is set up, before the replace question: the file's own lists and
    // questions. False: the step stops. Throws DbError.
    virtual bool prepare(const ReadRun&) { return true; }
    // The scope of the work table the replace question looks at and the run deletes; by default
    // that of scopeOf(). 'prefix' is the table alias with its dot, or empty.
    virtual Scope scope(const ReadRun& run, const QString& prefix, bool deleting);
    // After the replace question and the emptied error list, before the run's transaction: work
    // that keeps its own transaction whatever becomes of the run (a register the file reads).
    // It reports the failures the run survives; a DbError it throws fails the run.
    virtual void beforeRun(const ReadRun&, ErrorList& /*errores*/) {}
    // After the deletion, before the selection: the run's parameters and caches. Throws DbError.
    virtual void setUp(const ReadRun&) {}
    virtual int count(const ReadRun& run) = 0;                  // throws DbError
    virtual void open(const ReadRun& run, core::Query& q) = 0;  // prepares and runs it; throws DbError
    // Moves to the next row of the current selection; false at its end. A body that read a selection
    // ahead, to count it from its rows, feeds those rows here instead and ignores 'q'. Throws DbError.
    virtual bool nextRow(const ReadRun&, core::Query& q) { return q.next(); }
    // The selection is read to its end: a file that fills several work tables, one after the
    // other in the run's transaction, opens its next selection in 'q'. False: none is left.
    // count() gives the rows of every selection. Throws DbError.
    virtual bool nextPass(const ReadRun&, core::Query& /*q*/) { return false; }
    // The selection holds rows, 'first' on the first: the file's last checks and loads before the
    // loop. False: the step stops (the body said why) and nothing of the run is kept. Throws
    // DbError.
    virtual bool ready(const ReadRun&, const core::Query& /*first*/) { return true; }
    // Derives the work row of the current source row. False: refused, its error row added. A
    // warning adds its row and still returns true. Throws DbError, ReadStopped or ReadFailed.
    virtual bool derive(const core::Query& row, ErrorList& errores) = 0;
    virtual void insert(core::WorkTableWriter& writer) = 0;  // the row derive() accepted; throws as derive()
    // At every end after setUp, whatever the outcome: what the run leaves behind goes.
    virtual void tearDown(const ReadRun&) {}
    // At every end after beforeRun, once the run's transaction has ended: what beforeRun left goes.
    virtual void afterRun(const ReadRun&) {}
};

struct ReadOptions {
    // The run's progress. Empty: the program's windows; tests and the benchmark pass their own.
    std::function<std::unique_ptr<core::Progress>(bool bCierre)> abreProgreso;
    // The window's controls while the rows are read (false) and at the end (true).
    std::function<void(bool)> habilitaControles;
    // The error list report, shown at the end of a user's run that recorded errors.
    std::function<void()> muestraErrores;
};

struct ReadOutcome {
    enum class Fin {
        Detenido,   // stopped by a check, a question or an empty selection
        Terminado,  // every source row read
        Cancelado,  // the user cancelled: nothing of the run kept
        Fallido,    // a database error ended the run: nothing of the run kept
    };
    Fin fin = Fin::Detenido;
    int leidos = 0;
    int insertados = 0;
    Control foco = Control::Ninguno;
    ReadRun run;
};

// DM_Global_Var().bCierre (the automatic run) suppresses the questions and end messages.
ReadOutcome runReadStep(const ReadFile& file, const Inputs& form, ErrorList& errores, ReadBody& body,
                        const ReadOptions& options = {});

// The run's scope of a table with company and portfolio columns: " AND ..." with its parameters.
// 'prefix' is the table alias with its dot, or empty.
struct Scope {
    QString sql;
    core::Params params;
};
Scope scopeOf(const ReadRun& run, const QString& prefix);
// The same for any run: the consolidated pairs, else the company and portfolio; parameter names end
// in `suffix`, so several scopes can stand in one statement.
Scope scopeOf(bool consolida, const QString& empresa, const QString& cartera, const QStringList& empresas,
              const QStringList& carteras, const QString& prefix, const QString& suffix);

}  // namespace generator
