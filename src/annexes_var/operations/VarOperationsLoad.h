#pragma once
// The load of the supervisor's VaR operation files into VAR_DET_OPE: fixed-width lines, a header
// ("1") giving the reporting company and period to the operation lines ("2") below it, other lines
// skipped. Files load one after the other, each operation line stored at once on its own: a stop
// asked by the user keeps what was stored. A line whose field cannot be read, a file that cannot
// be read or a database error ends the load, told to the user with the file and line; the lines
// before it stay and the bad line is not stored.

#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>

namespace core {
class Progress;
}

namespace annexes_var {

inline const QString kVarOperationsCaption = QStringLiteral("Carga de Operaciones ");

struct VarLoadOutcome {
    enum class Fin {
        Terminado,  // every file read
        Abortado,   // the user stopped it
        Rechazado,  // a line could not be read: its file and number were shown
        Fallido,    // a file that could not be read, or a database error: shown
    };
    Fin fin = Fin::Terminado;
    int filas = 0;     // operation rows stored, over all files
    int archivos = 0;  // files read to their end
};

// Before each file: its path, its position from 1 and the number of files.
using VarFileStarted = std::function<void(const QString& path, int n, int total)>;

// 'progress' hears "Total: <n> registros." with the file's line count, each line as it is read,
// and the user's stop.
VarLoadOutcome loadVarOperations(const QStringList& archivos, core::Progress& progress,
                                 const VarFileStarted& fileStarted = {});

// The time the load of a file should end, from when it began, now, and the lines read of the total.
QTime estimatedEnd(const QTime& inicio, const QTime& ahora, int leidas, int total);

}  // namespace annexes_var
