#pragma once
// The RI report of a GAAP closing: the fixed-income positions of the session company, each with
// its accounting keys, the supervisor's codes, titles, price, rate, costs and values, rating and
// terms, written into YQ_MEXICO_VAR_RI and into the "|"-separated RI file. A position whose
// descriptor, coupon table or repo base rate cannot be loaded is left out with a row error;
// missing codes become row errors with placeholders. The table and the file are replaced together
// or not at all.

#include <QString>

#include "cnsf/files/CnsfRun.h"

namespace core {
class Progress;
}

namespace cnsf {

struct RiInputs {
    GaapClosing closing;  // tipoConversion: the conversion key
    QString tipoContabilidad;
    QString procesoExposicion;
    QString clasificacion;
    double nodoClasificacion = 0;
    QString carpeta;
};

// Asks before replacing an existing file. Database errors are shown.
FileRunOutcome Generacion_Var_Mexico_RI(const RiInputs& inputs, core::Progress& progress);

// The matching percentage of the ticker at the date: that of its latest start date when that row
// is in force, else 0. Throws core::DbError.
double Busca_Porcen_Calce(const QString& sNemotecnico, TDateTime dFecha);
// The additional datum of a position in force at the date; empty when none. Throws core::DbError.
QString Busca_Datos_Universales(const QString& sEmpresa, const QString& sFolio, double fItem,
                                const QString& sCodigo, TDateTime dFecha);
// The account and subaccount of the debit entry of the position's purchase or actual cost in the
// closing's accounting. Throws core::DbError.
bool Busca_Cuenta_Costo_Folio(const QString& sEmpresa, const QString& sTransaccion, const QString& sFolio,
                              double fItem, const QString& sTipo_Contabilidad, QString& sCuenta,
                              QString& sSubCuenta);

}  // namespace cnsf
