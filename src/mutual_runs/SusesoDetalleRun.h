#pragma once
// What the SUSESO movement runs of a period (fixed income and equity) share: every company's rows of
// the final date replaced, the caches of prohibitions and credentials with the run's rating agency,
// and each movement's fund type, currency, instrument and issuer RUT in the supervisor's codes.

#include "mutual_runs/PeriodRun.h"

namespace mutual_runs {

class SusesoDetalleRun : public PeriodRun {
  public:
    using PeriodRun::PeriodRun;

  protected:
    // The file reports the date whole, whichever company or portfolio a row belongs to.
    RowsOfDate key() const override;
    void loadCaches() override;

    struct CodigosSuseso {
        QString tipoFondo, moneda, instrumento;
    };
    // False, with the row's error listed, when a code or the issuer's RUT is missing.
    bool codigosSuseso(const MutualPosition& p, CodigosSuseso& codigos);
    bool rutEmisor(const MutualPosition& p, QString& rut);
    bool equivalencia(const QString& objeto, const QString& codigo, QString& equiv) const;
    bool prohibido(const MutualPosition& p) const;
    bool relacionado(const MutualPosition& p) const;

    // The keys of a movement's row: company, portfolio, final date, fund type, folio and item.
    template <class Row>
    void movementKeys(Row& r, const MutualPosition& p, const QString& tipoFondo) const {
        r.EMPRESA = p.empresa;
        r.CARTERA = p.cartera;
        r.FECHA_PROCESO = pin_.fechaFinal;
        r.TIPO_FONDO = tipoFondo;
        r.FOLIO_INTERNO = p.folio;
        r.ITEM_OMD = p.item;
    }

    QString origen_;  // the run's rating agency
};

}  // namespace mutual_runs
