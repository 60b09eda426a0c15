// unity-build: separate (its file-local names repeat those of a file beside it)
// File B1 of the demo closing, written by "Genera &SVS" after the read step and read back: its
// name, header, trailer, encoding and line ends, every field of every detail record against the
// characters its work row gives by the field's rule (computed here, never by the writer), and the
// as-written copy against the file.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>

#include "circular1835/b1/B1WriteStep.h"
#include "circular1835/support/B1DemoClosing.h"
#include "core/AnsiTextFile.h"
#include "core/DateTime.h"
#include "core/Progress.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "support/TestEnv.h"

namespace {

const TDateTime kFecha = core::EncodeDate(2024, 6, 28);

// ---- the field kinds, written out from their rules ----

QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}
QString zeros(int n) {
    return QString(n, QLatin1Char('0'));
}
// Left-justified, blank-padded; a longer value is cut to the field.
QString text(const QString& v, int n) {
    return v.left(n).leftJustified(n, QLatin1Char(' '));
}
QString padded(qint64 magnitude, int n) {
    return QStringLiteral("%1").arg(magnitude, n, 10, QLatin1Char('0'));
}
// Zero-padded whole number. A negative one keeps every digit behind its minus sign, which takes
// the first place (cutting its last digit, as a plain mask would, corrupts the figure).
QString signedPadded(bool negative, qint64 magnitude, int n) {
    return negative ? QLatin1Char('-') + padded(magnitude, n - 1) : padded(magnitude, n);
}
QString wholeDigits(qint64 v, int n) {
    return signedPadded(v < 0, std::abs(v), n);
}
QString digits(double v, int n) {
    return wholeDigits(std::llround(v), n);
}
QString integerPart(double v, int n) {
    return wholeDigits(qint64(std::trunc(v)), n);
}
// Integer part as i digits, then d decimals of the fraction: rounded (a carry goes to the integer
// part, as an amount must), or cut after writing it with 8 places (10 for the dividend amount).
QString amount(double v, int i, int d, bool truncated = false, bool from10 = false) {
    const double a = std::fabs(v);
    qint64 whole = qint64(std::trunc(a));
    const double fraction = a - double(whole);
    QString decimals;
    if (truncated) {
        decimals = QString::number(fraction, 'f', from10 ? 10 : 8).mid(2, d);
    } else {
        const QString f = QString::number(fraction, 'f', d);
        if (f.startsWith(QLatin1Char('1'))) {
            ++whole;
            decimals = zeros(d);
        } else {
            decimals = f.mid(2, d);
        }
    }
    const bool negative = v < 0 && (whole != 0 || decimals != zeros(d));
    return signedPadded(negative, whole, i) + decimals;
}
QString rate(double v, bool truncated = false) {
    return (v < 0 ? QStringLiteral("-") : QStringLiteral("+")) + amount(std::fabs(v), 3, 4, truncated);
}
QString ymd(TDateTime d) {
    return core::ToQDate(d).toString(QStringLiteral("yyyyMMdd"));
}

// ---- a holding as the selection gives it: its work row and the operation's columns ----

struct Company {
    double rut = 0;
    QString dv;
    QString nombre;
};

class Row {
  public:
    Row(const core::Query& q, const QStringList& dates) {
        const QStringList names = q.columnNames();
        for (int i = 0; i < names.size(); ++i) {
            const QString key = names[i].toUpper();
            values_.insert(key, q.value(i));
            nulls_.insert(key, q.isNull(i));
            if (dates.contains(key, Qt::CaseInsensitive) && !q.isNull(i)) {
                dates_.insert(key, q.asDate(i));
            }
        }
    }
    QString s(const char* c) const { return values_.value(QString::fromLatin1(c).toUpper()).toString(); }
    QString t(const char* c) const { return s(c).trimmed(); }
    double n(const char* c) const {
        const QVariant v = values_.value(QString::fromLatin1(c).toUpper());
        return v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble() : v.toDouble();
    }
    bool isNull(const char* c) const { return nulls_.value(QString::fromLatin1(c).toUpper(), true); }
    TDateTime d(const char* c) const { return dates_.value(QString::fromLatin1(c).toUpper(), 0); }

    QString instrumento() const { return t("Instrumento_Equiv"); }
    QString tipoInstrum() const { return t("SEL_Tipo_Instrum"); }
    bool is(std::initializer_list<const char*> codes) const {
        for (const char* c : codes) {
            if (instrumento() == QLatin1String(c)) return true;
        }
        return false;
    }
    bool cs() const { return is({"CS"}); }
    bool mortgage() const { return is({"MHA", "MHB"}); }
    bool mortgageOrLeasing() const { return is({"MHA", "MHB", "LEASING", "CLEAS"}); }
    bool repo() const { return n("SEL_Pacto") > 0; }
    // Date, the zero date (a null counts as one) printing 18991230
    QString date(const char* c) const { return ymd(d(c)); }
    // Date whose zero date prints "00000000"
    QString dateOrZeros(const char* c) const { return std::trunc(d(c)) == 0 ? zeros(8) : ymd(d(c)); }

    Company company;

  private:
    QHash<QString, QVariant> values_;
    QHash<QString, bool> nulls_;
    QHash<QString, TDateTime> dates_;
};

const QStringList kRowDates{QStringLiteral("FECHA_PROCESO"),    QStringLiteral("FECHA_PREPAGO"),
                            QStringLiteral("FECHA_RETASACION"), QStringLiteral("FECHA_PRIMER_DIVIDENDO"),
                            QStringLiteral("FECHA_COMPRA"),     QStringLiteral("FECHA_EMISION"),
                            QStringLiteral("FECHA_VENCIMIENTO"), QStringLiteral("FECHA_PAGO"),
                            QStringLiteral("FECHA_INSCRIPCION"), QStringLiteral("FECHA_TASACION"),
                            QStringLiteral("SEL_FECHA_OPERACION"), QStringLiteral("SEL_FECHA_VCTO_PACTO")};

// ---- the detail record, field by field ----

// How the as-written column compares with the field's characters.
enum class Col {
    Text,     // the characters trimmed
    Number,   // the figure, within the field's last place
    Absolute, // the figure's absolute value, within the field's last place
    Rate,     // sign, 3 integer and 4 decimal digits
    Date,     // yyyymmdd; zeros stand for the zero date
    Own,      // checked on its own below
};

struct Field {
    const char* column;
    int pos;
    int width;
    Col col;
    double place;  // value of the field's last digit
    std::function<QString(const Row&)> expected;
};

QString treatment(const Row& r) {
    if (r.is({"CLEAS", "MHA", "MHB"})) return QStringLiteral("CC");
    if (r.cs()) {
        if (r.tipoInstrum() == QLatin1String("U")) return QStringLiteral("SC");
        return r.t("TIPO_VENCIMIENTO") == QLatin1String("VA") ? QStringLiteral("CV") : QStringLiteral("CC");
    }
    return QStringLiteral("SC");
}

bool nominalsFilled(const Row& r) {
    return r.tipoInstrum() == QLatin1String("U") || r.tipoInstrum() == QLatin1String("B") ||
           r.is({"CS", "CLEAS", "MHA", "MHB"});
}

// "number-check digit"; a value without "-" is read whole as the number, with a blank digit.
QString rutDeudor(const Row& r, bool checkDigit) {
    QString v = r.t("Rut_Deudor");
    if (v.isEmpty()) v = QStringLiteral("0-");
    const qsizetype dash = v.indexOf(QLatin1Char('-'));
    if (checkDigit) return text(dash < 0 ? QString() : DM_Comun().ValidaCaracteresCirculares(v.mid(dash + 1, 1)), 1);
    return digits(DM_Comun().ValidaCaracteresCirculares(dash < 0 ? v : v.left(dash)).trimmed().toDouble(), 9);
}

double valorCompra(const Row& r) {
    const double cpa = r.n("SEL_Valor_Nominal_Cpa");
    if (cpa == 0) return r.n("SEL_Valor_Invertido_MC");
    return DM_Comun().redondeo_moneda(r.t("SEL_Moneda_Operacion"),
                                      r.n("SEL_Valor_Invertido_MC") * r.n("SEL_Valor_Nominal_det") / cpa, kFecha);
}

double tirMercado(const Row& r) {
    double v = r.n("Tir_Mdo");
    if (v > 1000) v -= 1000 * std::trunc(v / 1000);
    return v;
}

using R = const Row&;
constexpr double kWhole = 1;
constexpr double k4 = 1e-4;

// A text field read from the column of the same meaning.
Field txt(const char* column, int pos, int width, const char* from) {
    return {column, pos, width, Col::Text, 0, [=](R r) { return text(r.s(from), width); }};
}
// A text field of the mortgage block (blanks elsewhere).
Field mhTxt(const char* column, int pos, int width, const char* from) {
    return {column, pos, width, Col::Text, 0,
            [=](R r) { return r.mortgageOrLeasing() ? text(r.s(from), width) : blanks(width); }};
}
Field mhAmount(const char* column, int pos, int width, const char* from, Col col = Col::Number) {
    return {column, pos, width, col, k4, [=](R r) {
                const double v = col == Col::Absolute ? std::fabs(r.n(from)) : r.n(from);
                return r.mortgageOrLeasing() ? amount(v, width - 4, 4) : zeros(width);
            }};
}
Field mhDigits(const char* column, int pos, int width, const char* from) {
    return {column, pos, width, Col::Number, kWhole,
            [=](R r) { return r.mortgageOrLeasing() ? digits(r.n(from), width) : zeros(width); }};
}

const std::vector<Field>& detailFields() {
    static const std::vector<Field> fields{
        {"tipo", 1, 1, Col::Number, kWhole, [](R) { return QStringLiteral("2"); }},
        txt("codigo_operacion", 2, 3, "Transaccion_txt"),
        {"folio_operacion", 5, 10, Col::Number, kWhole, [](R r) { return digits(r.n("Folio_interno"), 10); }},
        {"item_operacion", 15, 3, Col::Number, kWhole, [](R r) { return digits(r.n("Item_OMD"), 3); }},
        {"fecha_compra", 18, 8, Col::Date, 0, [](R r) { return r.date("SEL_Fecha_Operacion"); }},
        {"fecha_pago", 26, 8, Col::Date, 0, [](R r) { return r.date("Fecha_Pago"); }},
        {"nro_rut", 34, 9, Col::Number, kWhole,
         [](R r) { return digits(r.is({"CLEAS"}) ? r.company.rut : r.n("Rut_txt"), 9); }},
        {"dig_rut", 43, 1, Col::Text, 0, [](R r) { return text(r.is({"CLEAS"}) ? r.company.dv : r.s("Dv_txt"), 1); }},
        txt("tipo_instrumento", 44, 10, "Instrumento_Equiv"),
        txt("nemotecnico", 54, 30, "Nemotecnico_txt"),
        {"fecha_emision", 84, 8, Col::Date, 0, [](R r) { return r.date("FECHA_EMISION"); }},
        {"num_inscripcion", 92, 5, Col::Number, kWhole, [](R r) { return digits(r.n("Num_Inscripcion"), 5); }},
        // the zero date prints zeros, a missing date the zero date's digits
        {"fecha_inscripcion", 97, 8, Col::Date, 0, [](R r) {
             return r.isNull("Fecha_Inscripcion") ? QStringLiteral("18991230") : r.dateOrZeros("Fecha_Inscripcion");
         }},
        {"serie", 105, 10, Col::Text, 0, [](R r) {
             return r.tipoInstrum() == QLatin1String("S") && !r.cs() ? text(r.s("SERIE"), 10) : blanks(10);
         }},
        txt("Pais", 115, 2, "PAIS"),
        {"valor_nominal", 117, 17, Col::Number, k4, [](R r) { return amount(r.n("Valor_Nominal"), 13, 4); }},
        {"valor_nominal_vigente", 134, 17, Col::Number, k4,
         [](R r) { return amount(r.n("Valor_Nominal_Vigente"), 13, 4); }},
        {"unidad_monetaria", 151, 6, Col::Own, 0, [](R r) { return text(r.s("Moneda_Equiv"), 6); }},
        txt("prohibicion", 157, 1, "Prohibicion"),
        txt("activo_en_margen", 158, 10, "Activo_Margen"),
        txt("instrumento_vencido", 168, 1, "Instrumento_Vencido"),
        txt("GARANTIA_ESTATAL", 169, 1, "GARANTIA_ESTATAL"),
        txt("opcion_de_prepago", 170, 1, "Prepago_Rescate"),
        {"fecha_de_prepago", 171, 8, Col::Date, 0, [](R r) { return r.dateOrZeros("Fecha_Prepago"); }},
        txt("activo_respalda_reserva", 179, 5, "TIPO_FONDO"),
        txt("nombre_del_fondo", 184, 30, "DESCRIPCION_FONDO"),
        txt("nombre_cartera", 214, 30, "NOMBRE_CARTERA"),
        txt("activo_calce", 244, 3, "Activo_Calce"),
        txt("con_descriptor", 247, 1, "Con_Descriptor"),
        txt("relacionado", 248, 2, "Relacionado"),
        txt("clasificacion_de_riesgo", 250, 15, "Clasif_Riesgo_Cierre"),
        txt("INCREMENTO_RIESGO", 265, 1, "INCREMENTO_RIESGO"),
        txt("clasificacion_inversion", 266, 1, "clasificacion_inversion"),
        {"fecha_vencimiento", 267, 8, Col::Date, 0, [](R r) { return r.date("FECHA_VENCIMIENTO"); }},
        {"PLAZO_AL_VENCIMIENTO", 275, 3, Col::Number, kWhole, [](R r) { return digits(r.n("PLAZO_AL_VENCIMIENTO"), 3); }},
        {"DURACION", 278, 4, Col::Number, 0.01, [](R r) { return amount(r.n("DURACION"), 2, 2); }},
        {"TIPO_AMORTIZACION", 282, 2, Col::Number, kWhole, [](R r) { return digits(r.n("TIPO_AMORTIZACION"), 2); }},
        // the issue rate, or the purchase rate of a unique-kind instrument without one
        {"tasa_emision", 284, 8, Col::Rate, 0, [](R r) {
             double v = r.n("TASA_DE_INTERES");
             if (r.tipoInstrum() == QLatin1String("U") && v == 0) v = r.n("TASA_CPA");
             return rate(v);
         }},
        txt("tasa_base", 292, 12, "TASA_BASE"),
        txt("TSA", 304, 2, "TSA"),
        txt("COBERTURA", 306, 5, "COBERTURA"),
        {"SUBYACENTE", 311, 7, Col::Own, 0, [](R r) { return text(r.s("SUBYACENTE"), 7); }},
        txt("METOD_CLASIF_VALORIZ_EEFF", 318, 6, "METOD_CLASIF_VALORIZ_EEFF"),
        txt("CRITERIO_VALORIZACION", 324, 2, "CRITERIO_VALORIZACION"),
        txt("MODELO_VALORACION", 326, 2, "MODELO_VALORACION"),
        txt("EFECTO_PATRIMONIO", 328, 2, "EFECTO_PATRIMONIO"),
        txt("MODELO_PROPIO_DETERIORO", 330, 2, "MODELO_PROPIO_DETERIORO"),
        {"CODIGO_ACTIVIDAD_ECONOMICA", 332, 6, Col::Number, kWhole,
         [](R r) { return digits(r.n("CODIGO_ACTIVIDAD_ECONOMICA"), 6); }},
        {"GRUPO_ECONOMICO", 338, 3, Col::Number, kWhole, [](R r) { return digits(r.n("GRUPO_ECONOMICO"), 3); }},
        {"FUENTE_PRECIOS", 341, 13, Col::Text, 0, [](R r) { return r.cs() ? blanks(13) : text(r.s("FUENTE_PRECIOS"), 13); }},
        {"RUT_FUENTE_PRECIO", 354, 9, Col::Number, kWhole,
         [](R r) { return r.cs() ? zeros(9) : digits(r.n("RUT_FUENTE_PRECIO"), 9); }},
        {"DV_RUT_FUENTE_PRECIO", 363, 1, Col::Own, 0,
         [](R r) { return r.cs() ? QStringLiteral("0") : text(r.s("DV_RUT_FUENTE_PRECIO"), 1); }},
        {"tipo_nominales", 364, 1, Col::Text, 0,
         [](R r) { return nominalsFilled(r) ? text(r.s("SEL_Tipo_Nominales"), 1) : blanks(1); }},
        {"tratamiento", 365, 2, Col::Text, 0, [](R r) { return nominalsFilled(r) ? treatment(r) : blanks(2); }},
        // repo
        {"valor_inicial", 367, 13, Col::Number, kWhole,
         [](R r) { return r.repo() ? integerPart(r.n("valor_inicial_pacto"), 13) : zeros(13); }},
        {"valor_pactado", 380, 17, Col::Absolute, k4,
         [](R r) { return r.repo() ? amount(std::fabs(r.n("valor_pactado")), 13, 4) : zeros(17); }},
        {"unidad_monetaria_pacto", 397, 6, Col::Own, 0,
         [](R r) { return r.repo() ? text(r.s("Moneda_Equiv_Pacto"), 6) : blanks(6); }},
        {"fecha_venc_pacto", 403, 8, Col::Date, 0,
         [](R r) { return r.repo() ? r.date("SEL_Fecha_Vcto_Pacto") : zeros(8); }},
        {"tasa_pacto", 411, 8, Col::Rate, 0, [](R r) { return r.repo() ? rate(r.n("SEL_Tasa_Pacto")) : rate(0); }},
        {"tasa_base_pacto", 419, 12, Col::Text, 0,
         [](R r) { return r.repo() ? text(r.s("SEL_Tasa_Base_Pacto"), 12) : blanks(12); }},
        {"tipo_nominales_pacto", 431, 1, Col::Text, 0, [](R r) { return r.repo() ? QStringLiteral("I") : blanks(1); }},
        {"valor_pacto", 432, 13, Col::Number, kWhole,
         [](R r) { return r.repo() ? integerPart(r.n("valor_pacto"), 13) : zeros(13); }},
        // mortgage and leasing
        mhTxt("codigo_agente", 445, 4, "Codigo_Agente"),
        mhDigits("fin_1", 449, 2, "Finalidad_1"),
        mhTxt("fin_2", 451, 1, "Finalidad_2"),
        mhTxt("FIN_CLEAS", 452, 1, "FIN_CLEAS"),
        mhTxt("tipo_deudor", 453, 1, "Tipo_Deudor"),
        mhDigits("rut_deudor_mh_txt", 454, 9, "Rut_Deudor_MH_txt"),
        {"dv_deudor_mh_txt", 463, 1, Col::Own, 0,
         [](R r) { return r.mortgageOrLeasing() ? text(r.s("Dv_Deudor_MH_txt"), 1) : blanks(1); }},
        {"fecha_primer_dividendo", 464, 8, Col::Date, 0,
         [](R r) { return r.mortgageOrLeasing() ? r.date("Fecha_Primer_Dividendo") : zeros(8); }},
        {"monto_dividendo_o_cuota", 472, 17, Col::Number, k4, [](R r) {
             return r.mortgageOrLeasing() ? amount(r.n("Monto_Dividendo"), 13, 4, true, true) : zeros(17);
         }},
        mhAmount("dividendo_o_cuota_final_um", 489, 17, "Dividendo_Final"),
        mhDigits("nro_dividendos_impagos", 506, 3, "Nro_Cuotas_Impagas"),
        mhAmount("dividendos_impagos_um", 509, 17, "Dividendo_Impago_UM"),
        mhDigits("dividendos_impagos_mc", 526, 13, "Dividendo_Impago_MC"),
        // the appraisal of an internal leasing is not reported
        {"valor_comercial_um", 539, 17, Col::Number, k4,
         [](R r) { return r.mortgage() ? amount(r.n("Tasacion_um"), 13, 4) : zeros(17); }},
        {"valor_comercial_mc", 556, 13, Col::Number, kWhole,
         [](R r) { return r.mortgage() ? integerPart(r.n("Tasacion_mc"), 13) : zeros(13); }},
        {"fecha_tasacion", 569, 8, Col::Date, 0,
         [](R r) { return r.mortgage() ? r.dateOrZeros("Fecha_Tasacion") : zeros(8); }},
        mhAmount("saldo_insoluto_deuda_um", 577, 17, "Saldo_Insoluto_um", Col::Absolute),
        {"saldo_insoluto_deuda_mc", 594, 13, Col::Absolute, kWhole, [](R r) {
             return r.mortgageOrLeasing() ? integerPart(std::fabs(r.n("Saldo_Insoluto_mc")), 13) : zeros(13);
         }},
        mhAmount("spread_a_la_emision", 607, 7, "Spread_emision", Col::Absolute),
        mhTxt("Endoso", 614, 2, "ENDOSO"),
        mhDigits("SALDO_PLAZO_CONTRATO", 616, 3, "SALDO_PLAZO_CONTRATO"),
        mhAmount("DEUDA_GARANTIA_OTOR", 619, 8, "DEUDA_GARANTIA_OTOR", Col::Absolute),
        mhAmount("DEUDA_GARANTIA_PER", 627, 8, "DEUDA_GARANTIA_PER", Col::Absolute),
        // syndicated credit
        {"rut_deudor", 635, 9, Col::Number, kWhole, [](R r) { return r.cs() ? rutDeudor(r, false) : zeros(9); }},
        {"verificador_deudor", 644, 1, Col::Text, 0, [](R r) { return r.cs() ? rutDeudor(r, true) : blanks(1); }},
        {"nombre_deudor", 645, 60, Col::Own, 0, [](R r) { return r.cs() ? text(r.s("Nombre_Deudor"), 60) : blanks(60); }},
        {"porcentaje_particiacion", 705, 5, Col::Number, 0.01,
         [](R r) { return r.cs() ? amount(r.n("Porcen_Participa"), 3, 2) : zeros(5); }},
        {"monto_total_prestamo_mc", 710, 13, Col::Number, kWhole,
         [](R r) { return r.cs() ? integerPart(r.n("Monto_Prestamo"), 13) : zeros(13); }},
        {"RUT_LIDER", 723, 9, Col::Number, kWhole, [](R r) { return r.cs() ? digits(r.n("RUT_LIDER"), 9) : zeros(9); }},
        {"DV_RUT_LIDER", 732, 1, Col::Text, 0, [](R r) { return r.cs() ? text(r.s("DV_RUT_LIDER"), 1) : blanks(1); }},
        {"NOMBRE_LIDER", 733, 60, Col::Text, 0, [](R r) { return r.cs() ? text(r.s("NOMBRE_LIDER"), 60) : blanks(60); }},
        {"CLASIFICACION_BCO_LIDER", 793, 2, Col::Text, 0,
         [](R r) { return r.cs() ? text(r.s("CLASIFICACION_BCO_LIDER"), 2) : blanks(2); }},
        // values
        {"porcentaje_valor_par", 795, 7, Col::Absolute, k4,
         [](R r) { return amount(std::fabs(r.n("PORCEN_VALOR_PAR")), 3, 4); }},
        {"valor_compra", 802, 13, Col::Number, kWhole, [](R r) { return digits(valorCompra(r), 13); }},
        {"Tasa_Sin_Costo", 815, 8, Col::Rate, 0, [](R r) { return rate(r.n("TASA_SIN_COSTO"), true); }},
        {"tir_compra_real_anual", 823, 8, Col::Rate, 0, [](R r) { return rate(r.n("TASA_CPA"), true); }},
        {"valor_pte_tir_compra_um", 831, 15, Col::Number, k4, [](R r) { return amount(r.n("Valor_Pte_UM_Cpa"), 11, 4); }},
        {"valor_pte_tir_compra_mc", 846, 13, Col::Number, kWhole, [](R r) { return digits(r.n("Valor_Pte_MC_Cpa"), 13); }},
        {"tir_mercado", 859, 8, Col::Rate, 0, [](R r) { return rate(tirMercado(r), true); }},
        {"valor_de_mercado_mc", 867, 13, Col::Number, kWhole, [](R r) { return digits(r.n("Valor_Pte_MC_Mdo"), 13); }},
        // a sign of its own: "+" and 13 digits, or the value's own "-"
        {"DETERIORO", 880, 14, Col::Number, kWhole, [](R r) {
             const qint64 v = std::llround(r.n("Provision_MC"));
             return v >= 0 ? QLatin1Char('+') + padded(v, 13) : QLatin1Char('-') + padded(-v, 13);
         }},
        {"valor_final", 894, 13, Col::Number, kWhole, [](R r) { return digits(r.n("Valor_Final_MC"), 13); }},
        txt("custodia_inv", 907, 3, "CUSTODIA_INV"),
        {"nombre_custodia", 910, 60, Col::Own, 0, [](R r) { return text(r.s("DESCRIPCION_CUSTODIA"), 60); }},
        txt("susceptibles_de_custodia", 970, 1, "Susceptible_Custodia"),
    };
    return fields;
}

// ---- the run ----

struct DemoFile {
    test::TestEnv env{test::TestEnv::WithDemoData};
    test::B1DemoClosing demo{env};
    QTemporaryDir dir;
    circular1835::B1WriteOutcome outcome;
    QByteArray bytes;
    QStringList lines;

    DemoFile() {
        circular1835::B1FormInputs form = demo.window->entradas();
        form.directorioDestino = dir.path();
        core::NullProgress progress;
        outcome = circular1835::generaArchivoB1(form, false, true, env.ui(), progress);
        QFile f(outcome.archivo);
        if (f.open(QIODevice::ReadOnly)) bytes = f.readAll();
        QString all = core::fromWindows1252(bytes);
        if (all.endsWith(QStringLiteral("\r\n"))) all.chop(2);
        lines = all.split(QStringLiteral("\r\n"));
    }

    Company company() {
        core::Query q = env.db().query();
        q.exec(QStringLiteral("SELECT i.Credencial, i.Razon_Social_Pat FROM YQ_FIN_CARTERAS c JOIN YQ_SYS_IDENTIDAD i"
                              " ON i.Codigo_Identidad = c.cod_ent_cli WHERE c.Cod_Empresa = 'CORDILLERA'"
                              " AND c.Cod_Cartera = 'VIDA01'"));
        Company c;
        if (q.next()) {
            const QStringList credencial = q.asString(0).trimmed().split(QLatin1Char('-'));
            c.rut = credencial.value(0).toDouble();
            c.dv = credencial.value(1).left(1);
            c.nombre = q.asString(1);
        }
        return c;
    }

    // The holding's work row with the operation item's and the operation's columns the file reads.
    std::optional<Row> row(qint64 folio, int item) {
        core::Query q = env.db().query();
        q.prepare(QStringLiteral(
            "SELECT a.*, b.Tipo_Instrum AS SEL_Tipo_Instrum, b.Tipo_Nominales AS SEL_Tipo_Nominales,"
            " b.Valor_Invertido_MC AS SEL_Valor_Invertido_MC, b.Valor_Nominal AS SEL_Valor_Nominal_Cpa,"
            " b.Fecha_Vcto_Pacto AS SEL_Fecha_Vcto_Pacto, d.Moneda_Operacion AS SEL_Moneda_Operacion,"
            " d.Fecha_Operacion AS SEL_Fecha_Operacion, d.Tasa_Pacto AS SEL_Tasa_Pacto,"
            " d.Tasa_Base_Pacto AS SEL_Tasa_Base_Pacto,"
            " CASE WHEN a.Instrumento_Equiv IN ('BR', 'CBR') THEN a.Valor_Nominal ELSE a.VALOR_NOMINAL_ORIGINAL END"
            "   AS SEL_Valor_Nominal_det,"
            " (SELECT COUNT(*) FROM YQ_SYS_TRAN_IMPLIC i WHERE i.Codigo_Transaccion = a.Transaccion"
            "   AND i.Implicancia = 'PACTO') AS SEL_Pacto"
            " FROM YQ_SUP_1835_B1 a"
            " JOIN YQ_TRA_OMD_DET_RF b ON b.Empresa = a.Empresa AND b.Transaccion = a.Transaccion"
            "   AND b.Folio_Interno = a.Folio_interno AND b.Item_Omd = a.Item_OMD"
            " JOIN YQ_TRA_OMD d ON d.Empresa = a.Empresa AND d.Transaccion = a.Transaccion"
            "   AND d.Folio_Interno = a.Folio_interno"
            " WHERE a.Empresa = 'CORDILLERA' AND a.Cartera = 'VIDA01' AND a.FECHA_PROCESO = :fecha"
            "   AND a.Folio_interno = :folio AND a.Item_OMD = :item"));
        q.bindDate(QStringLiteral(":fecha"), kFecha);
        q.bind(QStringLiteral(":folio"), QString::number(folio));
        q.bind(QStringLiteral(":item"), item);
        q.exec();
        if (!q.next()) return std::nullopt;
        Row r(q, kRowDates);
        r.company = company();
        return r;
    }
};

std::string said(const core::ScriptedUi& ui) {
    QStringList texts;
    for (const core::UiMessage& m : ui.messages()) texts << m.title + QStringLiteral(": ") + m.text;
    return texts.join(QLatin1Char('\n')).toStdString();
}

QString at(const QString& line, int pos, int width) {
    return line.mid(pos - 1, width);
}

TEST(B1DemoFile, NameEncodingHeaderAndTrailer) {
    DemoFile f;
    ASSERT_TRUE(f.outcome.ok) << said(f.env.ui());

    // The group letter is the first character of the portfolio's node in "GRUPO".
    core::Query q = f.env.db().query();
    q.exec(QStringLiteral("SELECT b.Descripcion_Nodo FROM YQ_SYS_CLASIF_OBJ a JOIN YQ_SYS_EST_CLA b"
                          " ON b.Codigo_Objeto = a.Codigo_Clasif AND b.Nodo = a.Nodo WHERE a.Objeto = 'CARTERA'"
                          " AND a.Codigo_Clasif = 'GRUPO' AND a.Elemento = 'VIDA01'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(QFileInfo(f.outcome.archivo).fileName(), QStringLiteral("I240628") + q.asString(0).left(1) + ".TXT");
    EXPECT_EQ(QFileInfo(f.outcome.archivo).absolutePath(), QDir(f.dir.path()).absolutePath());

    // No byte-order mark, every line ended by CR LF and none by a lone LF.
    ASSERT_FALSE(f.bytes.isEmpty());
    EXPECT_FALSE(f.bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(f.bytes.endsWith("\r\n"));
    EXPECT_EQ(f.bytes.count("\n"), f.bytes.count("\r\n"));

    for (int i = 0; i < f.lines.size(); ++i) EXPECT_EQ(f.lines[i].size(), 970) << "line " << i + 1;

    const Company c = f.company();
    ASSERT_GT(c.rut, 0);
    const QString header = QStringLiteral("1") + digits(c.rut, 9) + text(c.dv, 1) +
                           text(DM_Comun().ValidaCaracteresCirculares(c.nombre), 60) + QStringLiteral("202406") + blanks(893);
    EXPECT_EQ(f.lines.first(), header);

    // The trailer counts header, details and itself.
    ASSERT_GE(f.lines.size(), 2);
    EXPECT_EQ(f.lines.last(), QStringLiteral("3") + padded(f.lines.size(), 6) + blanks(963));
    EXPECT_EQ(f.outcome.registros, f.lines.size() - 2);
}

TEST(B1DemoFile, EveryDetailFieldFollowsItsRuleFromTheWorkRow) {
    DemoFile f;
    ASSERT_TRUE(f.outcome.ok) << said(f.env.ui());
    ASSERT_GE(f.lines.size(), 2);
    const QStringList details = f.lines.mid(1, f.lines.size() - 2);

    // The table covers the record without gap or overlap.
    int next = 1;
    for (const Field& field : detailFields()) {
        EXPECT_EQ(field.pos, next) << field.column;
        next = field.pos + field.width;
    }
    EXPECT_EQ(next, 971);

    // The file holds the country's reportable rows of the work table, in instrument, folio, item order.
    core::Query q = f.env.db().query();
    q.prepare(QStringLiteral("SELECT Instrumento_Equiv, Folio_interno, Item_OMD FROM YQ_SUP_1835_B1"
                             " WHERE FECHA_PROCESO = :fecha AND Cartera = 'VIDA01' AND Pais_Emisor = 'CL'"
                             " AND Instrumento_Equiv NOT IN ('CFIE', 'CFICE', 'ETF', 'ETFA', 'ETFB', 'ETFC', 'CFMIE', 'CFM')"));
    q.bindDate(QStringLiteral(":fecha"), kFecha);
    q.exec();
    QStringList expectedKeys;
    while (q.next()) {
        expectedKeys << QStringLiteral("%1 %2/%3").arg(q.asString(0).trimmed(), -10).arg(q.asString(1).trimmed().toLongLong(), 10).arg(q.asInt(2), 3);
    }
    std::sort(expectedKeys.begin(), expectedKeys.end());
    QStringList keys;
    for (const QString& line : details) {
        keys << QStringLiteral("%1 %2/%3").arg(at(line, 44, 10).trimmed(), -10).arg(at(line, 5, 10).toLongLong(), 10).arg(at(line, 15, 3).toInt(), 3);
    }
    EXPECT_EQ(keys, expectedKeys);

    // At least the bullet and the amortising bond of the demo and its mortgage loan (the floating bond
    // stops before its row: the demo leaves out a fixing of its current coupon).
    QStringList folios;
    for (const QString& line : details) folios << QString::number(at(line, 5, 10).toLongLong());
    for (const char* folio : {"8502", "8501", "8505"}) EXPECT_TRUE(folios.contains(QLatin1String(folio))) << folio;

    for (const QString& line : details) {
        const qint64 folio = at(line, 5, 10).toLongLong();
        const std::optional<Row> row = f.row(folio, at(line, 15, 3).toInt());
        ASSERT_TRUE(row.has_value()) << "folio " << folio;
        for (const Field& field : detailFields()) {
            EXPECT_EQ(at(line, field.pos, field.width).toStdString(), field.expected(*row).toStdString())
                << "folio " << folio << ", field " << field.column << " at " << field.pos;
        }
    }
}

TEST(B1DemoFile, TheAsWrittenCopyHoldsTheFileLines) {
    DemoFile f;
    ASSERT_TRUE(f.outcome.ok) << said(f.env.ui());
    const QStringList details = f.lines.mid(1, f.lines.size() - 2);

    core::Query count = f.env.db().query();
    count.exec(QStringLiteral("SELECT COUNT(*) FROM YQ_SUPER_B1"));
    ASSERT_TRUE(count.next());
    EXPECT_EQ(count.asInt(0), details.size());

    for (const QString& line : details) {
        const qint64 folio = at(line, 5, 10).toLongLong();
        const int item = at(line, 15, 3).toInt();
        core::Query q = f.env.db().query();
        q.prepare(QStringLiteral("SELECT * FROM YQ_SUPER_B1 WHERE folio_operacion = :folio AND item_operacion = :item"
                                 " AND tipo_instrumento = :instrumento"));
        q.bind(QStringLiteral(":folio"), folio);
        q.bind(QStringLiteral(":item"), item);
        q.bind(QStringLiteral(":instrumento"), at(line, 44, 10).trimmed());
        q.exec();
        ASSERT_TRUE(q.next()) << "folio " << folio;
        const std::optional<Row> row = f.row(folio, item);
        ASSERT_TRUE(row.has_value()) << "folio " << folio;

        for (const Field& field : detailFields()) {
            const QString chars = at(line, field.pos, field.width);
            const QString column = QLatin1String(field.column);
            const std::string where = "folio " + std::to_string(folio) + ", column " + field.column;
            switch (field.col) {
                case Col::Text:
                    EXPECT_EQ(q.asString(column).trimmed(), chars.trimmed()) << where;
                    break;
                case Col::Number:
                case Col::Absolute: {
                    const double stored = field.col == Col::Absolute ? std::fabs(q.asDouble(column)) : q.asDouble(column);
                    const double written = field.place * chars.toDouble();
                    EXPECT_LT(std::fabs(stored - written), field.place) << where << ": " << stored << " vs " << chars.toStdString();
                    break;
                }
                case Col::Rate: {
                    const double written = (chars[0] == QLatin1Char('-') ? -1 : 1) * chars.mid(1).toDouble() / 1e4;
                    const double stored = column == QLatin1String("tasa_pacto") ? std::fabs(written) : written;
                    EXPECT_LT(std::fabs(q.asDouble(column) - stored), 1e-4) << where;
                    break;
                }
                case Col::Date: {
                    const TDateTime stored = q.isNull(column) ? 0 : q.asDate(column);
                    if (chars == zeros(8) || chars == QLatin1String("18991230")) {
                        EXPECT_EQ(std::trunc(stored), 0) << where;
                    } else {
                        EXPECT_EQ(ymd(stored), chars) << where;
                    }
                    break;
                }
                case Col::Own:
                    break;
            }
        }
        // Columns that keep more, or other, than the field shows.
        EXPECT_EQ(q.asString(QStringLiteral("unidad_monetaria")).trimmed(), row->s("Moneda_Equiv").left(15).trimmed());
        EXPECT_EQ(q.asString(QStringLiteral("unidad_monetaria_pacto")).trimmed(),
                  row->s("Moneda_Equiv_Pacto").left(row->repo() ? 6 : 4).trimmed());
        EXPECT_EQ(q.asString(QStringLiteral("SUBYACENTE")), row->s("SUBYACENTE"));
        EXPECT_EQ(q.asString(QStringLiteral("nombre_custodia")).trimmed(), row->s("DESCRIPCION_CUSTODIA").left(50).trimmed());
        EXPECT_EQ(q.asString(QStringLiteral("nombre_deudor")).trimmed(),
                  row->cs() ? row->s("Nombre_Deudor").left(30).trimmed() : QString());
        EXPECT_EQ(q.asString(QStringLiteral("dv_deudor_mh_txt")).trimmed(),
                  row->mortgageOrLeasing() ? row->s("Dv_Deudor_MH_txt").left(10).trimmed() : QString());
        EXPECT_EQ(q.asString(QStringLiteral("DV_RUT_FUENTE_PRECIO")).trimmed(),
                  row->cs() ? QString() : row->s("DV_RUT_FUENTE_PRECIO").left(1).trimmed());
        // The purchase value at the present rate is stored before its rounding to 4 places.
        EXPECT_DOUBLE_EQ(q.asDouble(QStringLiteral("valor_pte_tir_compra_um")), row->n("Valor_Pte_UM_Cpa"));
    }
}

}  // namespace

// The whole file against the copy kept beside this test, reviewed by hand when it was last
// accepted. XJV_REWRITE_REVIEWED=1 writes the new file there instead, for the next review.
TEST(B1DemoFile, TheWholeFileEqualsTheReviewedCopy) {
    DemoFile f;
    ASSERT_TRUE(f.outcome.ok) << said(f.env.ui());
    const QString path = QStringLiteral(XJV_SOURCE_DIR "/tests/circular1835/data/B1DemoFile.TXT");
    if (qEnvironmentVariableIntValue("XJV_REWRITE_REVIEWED") == 1) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(f.bytes);
        GTEST_SKIP() << "written " << path.toStdString();
    }
    QFile reviewed(path);
    ASSERT_TRUE(reviewed.open(QIODevice::ReadOnly)) << path.toStdString();
    const QStringList expected = core::fromWindows1252(reviewed.readAll()).split(QStringLiteral("\r\n"));
    const QStringList actual = core::fromWindows1252(f.bytes).split(QStringLiteral("\r\n"));
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        if (actual[i] == expected[i]) continue;
        int col = 0;
        while (col < actual[i].size() && col < expected[i].size() && actual[i][col] == expected[i][col]) ++col;
        ADD_FAILURE() << "line " << i + 1 << " differs from position " << col + 1 << ":\n  now      "
                      << actual[i].mid(col, 40).toStdString() << "\n  reviewed " << expected[i].mid(col, 40).toStdString();
    }
}
