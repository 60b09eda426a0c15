#pragma once
// What the SVCI stock runs share around their rows: the window's caption and inputs, the error
// list and progress they report through, the outcome they build, and the supervisor's codes of
// the closing date.

#include <QString>

#include "mutuals_suseso/MutualErrorList.h"
#include "mutuals_suseso/StockRfRun.h"

namespace core {
class Progress;
}

namespace svci {

class StockRun {
  protected:
    StockRun(const QString& caption, const mutuals_suseso::StockRfInputs& in,
             mutuals_suseso::MutualErrorList& errores, core::Progress& progress)
        : caption_(caption), in_(in), errores_(errores), progress_(progress) {}

    // The ("SUSESO", 'objeto') code of 'codigo' at the closing date.
    bool equivalencia(const QString& objeto, const QString& codigo, QString& equiv) const {
        return mutuals_suseso::equivalenciaSuseso(objeto, codigo, in_.fechaCierre, equiv);
    }
    void error(const QString& modulo, const QString& texto) { errores_.Inserta_Errores(modulo, texto); }

    QString caption_;
    mutuals_suseso::StockRfInputs in_;
    mutuals_suseso::MutualErrorList& errores_;
    core::Progress& progress_;
    mutuals_suseso::StockRfOutcome out_;
    QString empresa_;  // the user's company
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
