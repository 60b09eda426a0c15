#pragma once
// The loads of the loans register from separated text files, and their templates. Every check of
// a loans line runs and each failure adds its own row to the error list, which lives as long as the
// window: once it holds any row, no further loans line is written. The loans file is one transaction,
// committed at its end; an insurance line is written even when its kind is not listed.

#include <QString>
#include <functional>

#include "core/db/MemTable.h"
#include "session/register/LoadRun.h"

namespace circular1835::b12 {

class LoanLoads {
  public:
    explicit LoanLoads(const QString& caption);

    core::MemTable Tbl_Errores;  // Error (60), Linea
    double fCont_Grabados = 0;
    double fCont_Errores = 0;

    // The run's progress ("Regsitros Procesador: n de un Total de: t"), shown at a pace a user can
    // follow, and a cancel asked between lines.
    std::function<void(int done, int total, const QString& text)> progreso;
    std::function<bool()> cancelado;

    // The loans file; the summary ("Registros Grabados: ...") is left in resumen.
    session::reg::LoadOutcome cargaPrestamos(const QString& fileName);
    session::reg::LoadOutcome cargaSeguros(const QString& fileName);
    QString resumen;

    // The templates "Valores B12 Prestamos.csv" and "Seguros B12.csv" in the given folder.
    bool estructuraPrestamos(const QString& folder);
    bool estructuraSeguros(const QString& folder);

    void Inserta_Errores(const QString& text, int linea);

  private:
    QString caption_;
};

}  // namespace circular1835::b12
