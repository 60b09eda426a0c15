#pragma once
// What the SVCI stock runs share around their rows: the window's caption and inputs, the error
// list and progress they report through, the outcome they build, and the supervisor's codes of
// the closing date; and what their rows, documents and outputs stand on.

#include <QString>

#include "core/Progress.h"
#include "mutual_runs/ConsolidatedLists.h"
#include "mutual_runs/MutualErrorList.h"
#include "mutual_runs/StockRfRun.h"
#include "svci/SvciEquityCodes.h"
#include "svci/SvciEquityLots.h"
#include "svci/SvciNumbers.h"
#include "svci/SvciOutputs.h"
#include "svci/SvciRowRun.h"
#include "svci/SvciRows.h"
#include "svci/SvciService.h"
#include "svci/SvciSql.h"

namespace svci {

using mutual_runs::StockRfInputs;
using mutual_runs::StockRfOutcome;

class StockRun {
  public:
    StockRun(const QString& caption, const StockRfInputs& in, mutual_runs::MutualErrorList& errores,
             core::Progress& progress)
        : caption_(caption), in_(in), errores_(errores), progress_(progress) {}

  protected:
    // The ("SUSESO", 'objeto') code of 'codigo' at the closing date.
    bool equivalencia(const QString& objeto, const QString& codigo, QString& equiv) const {
        return mutual_runs::equivalenciaSuseso(objeto, codigo, in_.fechaCierre, equiv);
    }
    void error(const QString& modulo, const QString& texto) { errores_.Inserta_Errores(modulo, texto); }
    // Whether the issuer is related to the user's company.
    bool relatedIssuer(const QString& emisor) const;
    static QString userCompany();

    QString caption_;
    StockRfInputs in_;
    mutual_runs::MutualErrorList& errores_;
    core::Progress& progress_;
    StockRfOutcome out_;
    QString empresa_;  // the user's company
};

// What sets an equity stock's run apart.
struct EquityStock {
    EquityMarket market;
    bool custodia;           // the custody classes are among its inputs
    QString tituloPregunta;  // of the replace question; empty: the rows are replaced without asking
    // The error list's text of a refused insert; empty: none listed.
    QString (*errorInsercion)(const EquityPurchase&);
    QString avisoFallo;  // shown after the database error of a failed run
};

// What the two equity stocks share: the inputs checked, then the user's company's rows of the date
// replaced by those of the market's open lots, each lot through the run's phases in order.
template <class Row>
class EquityStockRun : public StockRun {
  public:
    EquityStockRun(const EquityStock& stock, const QString& caption, const StockRfInputs& in,
                   mutual_runs::MutualErrorList& errores, core::Progress& progress)
        : StockRun(caption, in, errores, progress), stock_(stock) {}
    virtual ~EquityStockRun() = default;

    StockRfOutcome run() {
        if (!equityInputsValid(caption_, in_, stock_.custodia, out_))
            return out_;
        empresa_ = userCompany();
        mutual_runs::ConsolidatedLists listas;
        RowRun<EquityPurchase, Row> filas;
        filas.caption = caption_;
        filas.prepare = [this, &listas] {
            progress_.setText(QStringLiteral("Seleccionando :"));
            loadCaches();
            listas = equityRunLists(in_);
            return companyRowsOfDate(in_.fechaCierre, empresa_, stock_.tituloPregunta);
        };
        filas.select = [this, &listas] { return equityLots(stock_.market, listas, in_.fechaCierre); };
        filas.rows =
            oneRowEach<EquityPurchase, Row>([this](const EquityPurchase& c, Row& r) { return derive(c, r); });
        // Without lots the run still ends as finished, with the date's rows gone.
        filas.avisaSinFilas = false;
        filas.errorInsercion = stock_.errorInsercion;
        filas.avisoFallo = stock_.avisoFallo;
        replaceRows(filas, errores_, progress_, out_);
        return out_;
    }

  protected:
    // One lot's values its phases share: the lot, what a phase leaves for a later one, and whether
    // a rule refused it (each refusal listed; the phases after it still run, to list theirs).
    struct LotValues {
        const EquityPurchase& c;
        bool ok = true;
        QString tipoFondo{}, moneda{}, instrumento{};
        TickerMaster maestro{};
        bool prohibido = false, relacionado = false;
    };

    // The caches and the run's agency ('origen_') its phases read, before the selection.
    virtual void loadCaches() = 0;
    // The row of a lot; false when it is left out.
    virtual bool derive(const EquityPurchase& c, Row& r) = 0;

    // 'derive' over the run's phases: false for a balance too small to report, or when a phase
    // refused the lot.
    template <class Run, class Lot, size_t N, class Fill>
    bool deriveLot(void (Run::*const (&phases)[N])(Lot&), Fill fill, const EquityPurchase& c, Row& r) {
        if (!saldoVigente(c.saldo))
            return false;
        errores_.setHolding(c.nemotecnico, c.emisor, c.instrumento, c.serie);
        Run& run = static_cast<Run&>(*this);
        Lot l{{c}};
        for (const auto phase : phases)
            (run.*phase)(l);
        if (!l.ok)
            return false;
        (run.*fill)(l, r);
        return true;
    }

    QString origen_;  // the run's rating agency

  private:
    const EquityStock& stock_;
};

// The keys an equity lot's row holds alike in both stocks.
template <class Row, class Lot>
void lotKeys(Row& r, const Lot& c, TDateTime fecha, const QString& tipoFondo) {
    r.Empresa = c.empresa;
    r.Cartera = c.cartera;
    r.FECHA_PROCESO = fecha;
    r.TIPO_FONDO = tipoFondo.left(1);
    r.TRANSACCION = c.transaccion;
    r.FOLIO_INTERNO = c.folio;
    r.ITEM_OMD = c.item;
}

}  // namespace svci
