#pragma once
// How the automatic run of circular 1835 drives the generator window of one file: it creates the
// window, types the run's inputs into it, calls the handler of the phase with the automatic-run
// flag up (no questions, existing files replaced, no end message) and closes it. The windows' own
// read and write steps do the work.

#include <QString>
#include <array>
#include <deque>
#include <functional>

#include "generator/GeneratorErrorList.h"

namespace generator {
class GeneratorWindow;
}

namespace circular1835::automatic {

enum class Phase { Lectura, Generacion };

// What every window of the run receives.
struct RunInputs {
    QString fechaCierre;  // as typed
    QString cartera;      // the run's box: "CONSOLIDA"
    QString directorio;
    QString custodiable;
    QString excepcion;
    QString noCustodiable;
};

// An entry of the run's list, in the order the run takes them.
struct RunEntry {
    QString texto;    // "Archivo B1"
    QString prefijo;  // before the module of each error row it copies: "B1: "
    bool custodia;    // receives the three custody texts
    bool copiaErrores;
    // The entries whose work rows its step reads, bit i for entry i: after one of their read
    // steps failed, those rows are another run's.
    unsigned leeFilasDe = 0;
    // Its read step writes its files too (B9 and B10): the write phase writes them a second time.
    bool escribeAlLeer = false;
};
inline constexpr int kRunEntries = 10;
const std::array<RunEntry, kRunEntries>& runEntries();

struct EntryResult {
    bool terminado = false;                   // the step read or wrote all it had to
    std::deque<generator::ErrorRow> errores;  // the window's error list after a read step
};

// Called on each window once fed, before its handler: tests inject a failure or quiet a window.
using WindowHook = std::function<void(int entry, Phase, generator::GeneratorWindow&)>;

// Runs the entry's step of the phase in a window of its own. Throws what the window's step throws.
EntryResult runEntry(int entry, Phase phase, const RunInputs& in, const WindowHook& hook = {});

}  // namespace circular1835::automatic
