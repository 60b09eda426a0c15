#pragma once
// The SUSESO fixed-income movements of a period: the purchases, maturities, sales and drawings whose
// closing result falls between the two dates, one row per movement item, in the supervisor's codes,
// purchases and maturities valued again, stored in YQ_SUS_DETALLE_RF under the final date.
//
// The rows of the final date (every company's) are replaced in one transaction: a database error
// leaves the table as it was; a stop asked by the user keeps the rows written so far; an empty
// selection leaves the date's rows deleted.

#include "mutual_runs/DetalleRfRows.h"
#include "mutual_runs/SusesoDetalleRun.h"

namespace mutual_runs {

// The run; the SVCI movements derive from it for the same selection, valuation and customer rule.
class DetalleRf : public SusesoDetalleRun {
  public:
    using SusesoDetalleRun::SusesoDetalleRun;
    MutualRunOutcome run() override;

  protected:
    void loadCaches() override;
    std::vector<MutualPosition> select() override;
    void rowsOf(const MutualPosition& p, std::vector<SusDetalleRfRow>& filas);

    // Purchases and maturities valued again; the descriptor and coupon table stay in the output for
    // the following rows of the same series. False when the row is left out.
    bool valorizarMovimiento(const MutualPosition& p, double& valorPresente);
    // The customer rule of a purchase of a "U" instrument: its nominal as its coupon table's first
    // coupon pays in initial-amount nominals.
    bool nominalDelCliente(const MutualPosition& p, double& nominal);
    // The item's descriptor flag; an instrument type "B" or "U" without descriptor is its own flag.
    static QString descriptorFlag(const MutualPosition& p);
    // The customer rule, then the ticker check against the coupon table the row loaded; false, with
    // the error listed, when the row is left out.
    bool customerRuleAndTickerCheck(const MutualPosition& p, bool valorada, const QString& descriptor,
                                    double& nominal);

    // What a fixed-income movement's row holds from the issue date to the base rate, besides the
    // position's own values.
    struct MovementValues {
        double nominal;
        QString moneda;
        bool prohibido;
        QString descriptor;
        bool relacionado;
        QString clasificacion;
        double valorPresente;
        TDateTime fechaPago;
    };
    template <class Row>
    static void movementValues(Row& r, const MutualPosition& p, const MovementValues& v) {
        r.FECHA_EMISION = p.fechaEmision;
        r.VALOR_NOMINAL = v.nominal;
        r.MONEDA_INSTRUM = v.moneda;
        r.PROHIBICION = v.prohibido ? QStringLiteral("S") : QStringLiteral("N");
        r.CON_DESCRIPTOR = v.descriptor;
        r.RELACIONADO = v.relacionado ? QStringLiteral("RE") : QStringLiteral("NR");
        r.CLASIF_RIESGO = v.clasificacion;
        r.PORC_VALOR_PAR = p.porcenValorPar;
        r.TIR_COMPRA = p.tasaMercado;
        r.VALOR_PRESENTE_MC = v.valorPresente;
        r.VALOR_OPERACION_MC = p.valorPresente;
        r.FECHA_VENCIMIENTO = p.fechaVencimiento;
        r.FECHA_PAGO = v.fechaPago;
        r.TIPO_NOMINALES = p.tipoNominales;
        r.TASA_EMISION = p.tasaEmision;
        r.TASA_BASE = p.tasaBasePar;
    }

    QString tipoClasif_;
    int contador_ = 1;
    bool folioOrig_ = false;
};

MutualRunOutcome runDetalleRf(const QString& caption, const MutualPeriodInputs& in, MutualErrorList& errores,
                              core::Progress& progress);

// The movement's own folio followed by the run's row counter, cut to the column's 10 characters.
QString folioOrigen(const QString& folio, int contador);

}  // namespace mutual_runs
