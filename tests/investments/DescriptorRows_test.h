#pragma once
// Descriptor rows for the descriptor tests, and a descriptor record written out field by field,
// so that two records compare in one assertion that shows the field that differs.

#include <QString>
#include <QStringList>

#include "core/DateTime.h"
#include "records/SeriesDescriptor.h"

namespace test {

using namespace Qt::Literals::StringLiterals;

// One row of YQ_FIN_DESCRIPTOR. Texts that are SQL literals say so; the rest are plain values.
struct DescriptorRow {
    QString emisor = u"CMPC"_s;
    QString instrumento = u"BE"_s;
    QString serie = u"H"_s;
    QString fechaVigSql = u"NULL"_s;
    double tasaEmision = 2.2;
    double tasaEfectiva = 2.2;
    QString tasaValorPar = u"TIR"_s;
    double nroCupones = 20;
    double periodoPago = 6;
    QString tasaFlotante = u"N"_s;
    double periodoGracia = 0;
    QString fechaPrepagoSql = u"NULL"_s;
    QString precioPrepagoSql = u"NULL"_s;
};

inline QString number(double value) {
    return QString::number(value, 'g', 17);
}

inline QString insertSql(const DescriptorRow& r) {
    return u"INSERT INTO YQ_FIN_DESCRIPTOR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, "
           u"Serie_Bolsa, "
           "Fecha_Emision, Tasa_Emision, Tasa_Efectiva, Tasa_Valor_PAR, Tasa_Valor_PTE, Unidad_Mon, "
           "Plazo_En_Anos, "
           "Tipo_Amortizac, Nro_Cupones, Periodo_Pago, Tipo_Vencimiento, Dia_Vencimiento, Decimal_Ajuste, "
           "Tipo_Ajuste, Base_Original, Base_Conversion, Cod_Calc_PAR_D, Cod_Calc_TIR_D, Opcion_Prepago, "
           "Fecha_Prepago, Precio_Prepago, Tasa_Flotante, Tipo_Nominales, Fechas_SiNo, Tipo_Pago, "
           "Periodo_Gracia) "
           "VALUES ('%1', '%2', '%3', %4, 'B%1-%3', '2019-04-01', %5, %6, '%7', 'TIR', 'UF', 10, 'BULLET', "
           "%8, %9, "
           "'SD', 1, 4, 'R', 1000, 1000, 'PARFIJA', 'PTEFIJA', 'N', %10, %11, '%12', 'I', 'N', 'NORMAL', %13);"_s
               .arg(r.emisor, r.instrumento, r.serie, r.fechaVigSql, number(r.tasaEmision),
                    number(r.tasaEfectiva), r.tasaValorPar, number(r.nroCupones), number(r.periodoPago))
               .arg(r.fechaPrepagoSql, r.precioPrepagoSql, r.tasaFlotante, number(r.periodoGracia));
}

inline QString describe(const TReg_descriptor& d) {
    const auto date = [](TDateTime value) { return core::DateTimeToStr(value); };
    const auto flag = [](bool value) { return value ? u"true"_s : u"false"_s; };
    const QStringList fields = {
        u"CODIGO_EMISOR="_s + d.CODIGO_EMISOR,
        u"CODIGO_INSTRUMENTO="_s + d.CODIGO_INSTRUMENTO,
        u"SERIE="_s + d.SERIE,
        u"FECHA_VIG="_s + date(d.FECHA_VIG),
        u"SERIE_BOLSA="_s + d.SERIE_BOLSA,
        u"FECHA_EMISION="_s + date(d.FECHA_EMISION),
        u"TASA_EMISION="_s + number(d.TASA_EMISION),
        u"TASA_EFECTIVA="_s + number(d.TASA_EFECTIVA),
        u"TASA_VALOR_PAR="_s + d.TASA_VALOR_PAR,
        u"TASA_VALOR_PTE="_s + d.TASA_VALOR_PTE,
        u"UNIDAD_MON="_s + d.UNIDAD_MON,
        u"PLAZO_EN_ANOS="_s + number(d.PLAZO_EN_ANOS),
        u"TIPO_AMORTIZAC="_s + d.TIPO_AMORTIZAC,
        u"NRO_CUPONES="_s + number(d.NRO_CUPONES),
        u"PERIODO_PAGO="_s + number(d.PERIODO_PAGO),
        u"TIPO_VENCIMIENTO="_s + d.TIPO_VENCIMIENTO,
        u"DIA_VENCIMIENTO="_s + number(d.DIA_VENCIMIENTO),
        u"DECIMAL_AJUSTE="_s + number(d.DECIMAL_AJUSTE),
        u"TIPO_AJUSTE="_s + d.TIPO_AJUSTE,
        u"BASE_ORIGINAL="_s + number(d.BASE_ORIGINAL),
        u"BASE_CONVERSION="_s + number(d.BASE_CONVERSION),
        u"COD_CALC_PAR_D="_s + d.COD_CALC_PAR_D,
        u"COD_CALC_TIR_D="_s + d.COD_CALC_TIR_D,
        u"OPCION_PREPAGO="_s + d.OPCION_PREPAGO,
        u"FECHA_PREPAGO="_s + date(d.FECHA_PREPAGO),
        u"PRECIO_PREPAGO="_s + number(d.PRECIO_PREPAGO),
        u"TASA_FLOTANTE="_s + d.TASA_FLOTANTE,
        u"TIPO_NOMINALES="_s + d.TIPO_NOMINALES,
        u"FECHAS_SINO="_s + d.FECHAS_SINO,
        u"Tipo_pago="_s + d.Tipo_pago,
        u"Periodo_Gracia="_s + number(d.Periodo_Gracia),
        u"Codigo_Emisor_Old="_s + d.Codigo_Emisor_Old,
        u"Codigo_Instrumento_Old="_s + d.Codigo_Instrumento_Old,
        u"Serie_Old="_s + d.Serie_Old,
        u"COD_CALC_PAR_D_Old="_s + d.COD_CALC_PAR_D_Old,
        u"COD_CALC_TIR_D_Old="_s + d.COD_CALC_TIR_D_Old,
        u"Fecha_Carga_Array_Mem="_s + date(d.Fecha_Carga_Array_Mem),
        u"Variacion_Cambiaria="_s + flag(d.Variacion_Cambiaria),
        u"fCupones_Cortados="_s + number(d.fCupones_Cortados),
        u"Dias_Base_Variables="_s + flag(d.Dias_Base_Variables),
        u"bSin_Tasa_en_Flujos="_s + flag(d.bSin_Tasa_en_Flujos),
    };
    return fields.join(u'\n');
}

}  // namespace test
