#pragma once
// The read step of file B1 ("&Proceso") on the generator's: checks the window's inputs, sets the
// run up, replaces the scope's earlier rows of the work table YQ_SUP_1835_B1, loads the caches and
// writes one row per holding of the position query. The window and the tests call it alike;
// DM_Global_Var().bCierre (the automatic run) suppresses every question and end message.

#include <QString>
#include <functional>
#include <memory>

#include "circular1835/b1/B1PositionQuery.h"
#include "circular1835/b1/B1Run.h"

namespace core {
class Database;
class Progress;
class Query;
}  // namespace core

namespace circular1835 {

inline const QString kCaptionGeneracionB1 = QStringLiteral("Generación Archivo B1 (1835)");

// The control a failed input check puts the focus on.
using B1Control = generator::Control;

struct B1ReadOptions {
    // The run's progress: the process-messages window for a user's run, the small progress window
    // with bCierre. Empty: those windows. The generator window adds its record bar; tests and the
    // benchmark pass their own.
    std::function<std::unique_ptr<core::Progress>(bool bCierre)> abreProgreso;
    // The holdings; the position query by default. Read straight from SQLite the rows are kept
    // ahead and counted; otherwise each row carries the count of them all (kB1TotalPosiciones).
    std::function<void(const B1RunState&, core::Query&)> abrePosiciones = abrePosicionesB1;
    // Their count, for holdings whose rows carry none; empty: the count the rows carry.
    std::function<int(const B1RunState&, core::Database&)> cuentaPosiciones;
    // The window's controls while the holdings are read (false) and after a normal end (true).
    std::function<void(bool)> habilitaControles;
    // The error list report, shown at the end of a user's run that recorded errors.
    std::function<void()> muestraErrores;
    // The cache loads of the set-up; off in tests that bring no reference data.
    bool cargaCaches = true;
};

struct B1ReadOutcome {
    // Cancelado keeps the rows read so far.
    using Fin = generator::ReadOutcome::Fin;
    Fin fin = Fin::Detenido;
    int insertados = 0;
    bool filasBorradas =
        false;  // the scope's earlier rows were deleted (kept only when the run ends done or cancelled)
    B1Control foco = B1Control::Ninguno;
    B1RunState run;
};

B1ReadOutcome ejecutaLecturaB1(const B1FormInputs& form, B1ErrorList& errores,
                               const B1ReadOptions& opciones = {});

// The run's scope of the work table: the condition after "WHERE Fecha_Proceso = :Fecha_Proceso",
// with its parameters. 'prefijo' is the table alias with its dot, or empty.
using B1Scope = generator::Scope;
B1Scope alcanceB1(const B1RunState& run, const QString& prefijo, bool conFiltros);

}  // namespace circular1835
