#pragma once
// How a run of the mutual, SUSESO and SVCI windows ended, and what it read and stored. Each kind of
// run adds the control its window focuses after a refused input.

namespace mutual_runs {

struct RunOutcome {
    enum class Fin {
        Detenido,   // a check, a question or an empty selection stopped it
        Terminado,  // every source read
        Abortado,   // the user stopped it: the rows written so far are kept
        Fallido,    // a database error: nothing of the run kept
    };
    Fin fin = Fin::Detenido;
    int leidos = 0;
    int insertados = 0;
};

}  // namespace mutual_runs
