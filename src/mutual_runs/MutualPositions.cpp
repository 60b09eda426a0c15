#include "mutual_runs/MutualPositions.h"

#include <cmath>

#include "core/db/Query.h"
#include "mutual_runs/SeriesInForce.h"
#include "records/ValuationRecords.h"

namespace mutual_runs {

MutualPosition positionOf(const core::Query& q) {
    MutualPosition p;
    const auto s = [&q](const char* c) { return q.asString(QString::fromLatin1(c)).trimmed(); };
    const auto n = [&q](const char* c) { return q.asDouble(QString::fromLatin1(c)); };
    const auto d = [&q](const char* c) { return q.asDate(QString::fromLatin1(c)); };
    p.empresa = s("Empresa");
    p.transaccion = s("Transaccion");
    p.folio = s("Folio_Interno");
    p.item = n("Item_Omd");
    p.emisor = s("Emisor");
    p.instrumento = s("Instrumento");
    p.serie = s("Serie");
    p.nemotecnico = s("Nemotecnico");
    p.tipoInstrum = s("Tipo_Instrum");
    p.valorNominal = n("Valor_Nominal");
    p.tasaMercado = n("Tasa_Mercado");
    p.monedaPacto = s("Moneda_Pacto");
    p.tasaPacto = n("Tasa_Pacto");
    p.tasaBasePacto = s("Tasa_Base_Pacto");
    p.fechaVctoPacto = d("Fecha_Vcto_Pacto");
    p.tasaEmision = n("Tasa_Emision");
    p.fechaEmision = d("Fecha_Emision");
    p.fechaVencimiento = d("Fecha_Vencimiento");
    p.monedaInstrum = s("Moneda_Instrum");
    p.tipoNominales = s("Tipo_Nominales");
    p.tasaBasePar = s("Tasa_Base_Par");
    p.tasaBasePte = s("Tasa_Base_Pte");
    p.cartera = s("Cartera");
    p.fechaOperacion = d("Fecha_Operacion");
    p.fechaPago = d("Fecha_de_Pago");
    p.tipoInstrumento = s("Tipo_Instrumento");
    p.formulaPte = s("Formula_Pte");
    p.emisionImplicita = s("Emision_Implicita");
    p.monedaOperacion = s("Moneda_Operacion");
    p.valorInvertidoUM = n("Valor_Invertido_UM");
    p.valorInvertidoMC = n("Valor_Invertido_MC");
    p.tasaMercadoRel = n("Tasa_Mercado_Rel");
    p.motivo = s("Motivo");
    return p;
}

QString positionBranch(PositionSource source, const QString& emisionImplicita, const QString& cartera,
                       const QString& fechaVersion) {
    const bool serie = source == PositionSource::Serie;
    const QString datos =
        serie ? QStringLiteral(
                    "c.Codigo_Identidad AS Emisor, c.Codigo_Instrumento AS Instrumento, c.Serie AS Serie,"
                    " b.Nemotecnico, b.Tipo_Instrum, b.Valor_Nominal, b.Tasa_Mercado, b.Moneda_Pacto,"
                    " b.Tasa_Pacto, b.Tasa_Base_Pacto, b.Fecha_Vcto_Pacto, g.Tasa_Emision,"
                    " c.Fecha_Emision, c.Fecha_Vencimiento, g.Unidad_Mon AS Moneda_Instrum,"
                    " g.Tipo_Nominales, g.Tasa_Valor_PAR AS Tasa_Base_Par,"
                    " g.Tasa_Valor_PTE AS Tasa_Base_Pte, g.Cod_Calc_TIR_D AS Formula_Pte,")
              : QStringLiteral(
                    "b.Emisor, b.Instrumento, b.Serie, b.Nemotecnico, b.Tipo_Instrum, b.Valor_Nominal,"
                    " b.Tasa_Mercado, b.Moneda_Pacto, b.Tasa_Pacto, b.Tasa_Base_Pacto,"
                    " b.Fecha_Vcto_Pacto, b.Tasa_Emision, b.Fecha_Emision, b.Fecha_Vencimiento,"
                    " b.Moneda_Instrum, b.Tipo_Nominales, h.Tip_Tas_Valor_PAR AS Tasa_Base_Par,"
                    " h.Tip_Tas_Valor_PTE AS Tasa_Base_Pte, h.COD_CALC_PTE_INS AS Formula_Pte,");
    return QStringLiteral(
               "SELECT b.Empresa, b.Transaccion, b.Folio_Interno, b.Item_Omd, %1 %2.Cartera AS Cartera,"
               " a.Fecha_Operacion, a.Fecha_de_Pago, h.Tipo_Instrumento, %3 AS Emision_Implicita,"
               " a.Moneda_Operacion, b.Valor_Invertido_UM, b.Valor_Invertido_MC, b.Tasa_Mercado_Rel, a.Motivo"
               " FROM YQ_TRA_OMD a JOIN YQ_TRA_OMD_DET_RF b ON b.Empresa = a.Empresa"
               " AND b.Transaccion = a.Transaccion AND b.Folio_Interno = a.Folio_Interno%4"
               " WHERE a.Empresa = :Empresa AND a.Folio_Preimpreso <> ' '"
               " AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION e WHERE e.Folio = a.Folio_Interno"
               " AND e.Transaccion = a.Transaccion AND e.Empresa = a.Empresa) AND b.Tipo_Instrum %5 'S'")
        .arg(datos, cartera, emisionImplicita,
             serie ? seriesJoins(QStringLiteral("b.Nemotecnico"), fechaVersion)
                   : QStringLiteral(" JOIN YQ_FIN_INSTRUM h ON h.Cod_Instrumento = b.Instrumento"),
             serie ? QStringLiteral("=") : QStringLiteral("<>"));
}

QString implies(const QString& implicancia, bool implica) {
    return QStringLiteral(
               " AND a.Transaccion %1 (SELECT t.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC t"
               " WHERE t.Implicancia = '%2')")
        .arg(implica ? QStringLiteral("IN") : QStringLiteral("NOT IN"), implicancia);
}

QString plazo(TDateTime fechaVencimiento, TDateTime fechaOperacion) {
    return (fechaVencimiento - fechaOperacion) / 365.25 <= 1 ? QStringLiteral("C") : QStringLiteral("L");
}

double fiveDecimals(double nominal) {
    return QString::number(nominal, 'f', 5).toDouble();
}

double unidades(const MutualPosition& p, const TRegistro_Valoriza_Out& out, double nominal) {
    const bool deposito = p.instrumento == QLatin1String("DPR") || p.instrumento == QLatin1String("DPF");
    if (deposito && p.tipoNominales == QLatin1String("I") && out.Array_Mem_Desarr.size() > 1)
        return nominal * out.Array_Mem_Desarr[1].Valor_Cupon / 100;
    return nominal;
}

void fillValuationInput(const MutualPosition& p, TDateTime fechaCalculo, TRegistro_Valoriza_In& in) {
    in.Emision_Implicita = p.emisionImplicita;
    in.Cartera = p.cartera;
    in.Tasa_Compra = p.tasaMercado;
    in.Tipo_Instrumento = p.tipoInstrum;
    in.sEmisor = p.emisor;
    in.sInstrumento = p.instrumento;
    in.sSerie = p.serie;
    in.Nemotecnico = p.nemotecnico;
    in.dTasaEmision = p.tasaEmision;
    in.sUnidadMonetaria = p.monedaInstrum;
    in.sTipoNominales = p.tipoNominales;
    in.dFechaEmision = p.fechaEmision;
    in.dFechaVencimiento = p.fechaVencimiento;
    in.dFechaCompra = p.fechaOperacion;
    in.dFechaCalculo = fechaCalculo;
    in.dFechaCalculoOriginal = fechaCalculo;
    in.dFechaPago = p.fechaPago;
    in.sMoneda_Conversion = p.monedaOperacion;
    in.Con_Cupon = false;
}

}  // namespace mutual_runs
