#include "circular1835/b1/B1WorkRow.h"

#include <QHash>
#include <bit>
#include <stdexcept>

#include "core/db/Database.h"
#include "core/db/Query.h"

namespace circular1835 {

const std::vector<B1Column>& b1WorkColumns() {
    static const std::vector<B1Column> columns{
    {"Empresa", B1ColumnKind::Text, 10},
    {"Cartera", B1ColumnKind::Text, 10},
    {"FECHA_PROCESO", B1ColumnKind::Date, 0},
    {"Transaccion", B1ColumnKind::Text, 10},
    {"Folio_interno", B1ColumnKind::Text, 15},
    {"Item_OMD", B1ColumnKind::Number, 0},
    {"Transaccion_txt", B1ColumnKind::Text, 3},
    {"Nemotecnico", B1ColumnKind::Text, 30},
    {"Nemotecnico_txt", B1ColumnKind::Text, 30},
    {"EMISOR", B1ColumnKind::Text, 10},
    {"Emisor_Equiv", B1ColumnKind::Text, 10},
    {"Rut_txt", B1ColumnKind::Text, 9},
    {"Dv_txt", B1ColumnKind::Text, 1},
    {"INSTRUMENTO", B1ColumnKind::Text, 10},
    {"Instrumento_Equiv", B1ColumnKind::Text, 10},
    {"SERIE", B1ColumnKind::Text, 30},
    {"Moneda_Equiv", B1ColumnKind::Text, 15},
    {"Valor_Nominal", B1ColumnKind::Number, 0},
    {"Valor_Nominal_Vigente", B1ColumnKind::Number, 0},
    {"Prohibicion", B1ColumnKind::Text, 1},
    {"Activo_Margen", B1ColumnKind::Text, 10},
    {"Instrumento_Vencido", B1ColumnKind::Text, 1},
    {"Prepago_Rescate", B1ColumnKind::Text, 1},
    {"Fecha_Prepago", B1ColumnKind::Date, 0},
    {"Nro_Cuotas_Impagas", B1ColumnKind::Number, 0},
    {"Dividendo_Impago_UM", B1ColumnKind::Number, 0},
    {"Dividendo_Impago_MC", B1ColumnKind::Number, 0},
    {"Valor_Retasacion", B1ColumnKind::Number, 0},
    {"Fecha_Retasacion", B1ColumnKind::Date, 0},
    {"Moneda_Equiv_Pacto", B1ColumnKind::Text, 15},
    {"Fecha_Primer_Dividendo", B1ColumnKind::Date, 0},
    {"Valor_Pte_UM_Cpa", B1ColumnKind::Number, 0},
    {"Valor_Pte_MC_Cpa", B1ColumnKind::Number, 0},
    {"Valor_Pte_UM_Mdo", B1ColumnKind::Number, 0},
    {"Valor_Pte_MC_Mdo", B1ColumnKind::Number, 0},
    {"Provision_UM", B1ColumnKind::Number, 0},
    {"Provision_MC", B1ColumnKind::Number, 0},
    {"Valor_Final_UM", B1ColumnKind::Number, 0},
    {"Valor_Final_MC", B1ColumnKind::Number, 0},
    {"Clasif_Riesgo_Cpa", B1ColumnKind::Text, 15},
    {"Clasif_Riesgo_Cierre", B1ColumnKind::Text, 15},
    {"Plazo_Emision_Vcto", B1ColumnKind::Number, 0},
    {"TIPO_FONDO", B1ColumnKind::Text, 5},
    {"DESCRIPCION_FONDO", B1ColumnKind::Text, 30},
    {"NOMBRE_CARTERA", B1ColumnKind::Text, 30},
    {"PAIS", B1ColumnKind::Text, 2},
    {"FECHA_COMPRA", B1ColumnKind::Date, 0},
    {"FECHA_EMISION", B1ColumnKind::Date, 0},
    {"FECHA_VENCIMIENTO", B1ColumnKind::Date, 0},
    {"TASA_DE_INTERES", B1ColumnKind::Text, 20},
    {"TASA_CPA", B1ColumnKind::Number, 0},
    {"TIPO_INTERES", B1ColumnKind::Text, 1},
    {"CUSTODIA", B1ColumnKind::Text, 10},
    {"CUSTODIA_INV", B1ColumnKind::Text, 3},
    {"DESCRIPCION_CUSTODIA", B1ColumnKind::Text, 60},
    {"Fecha_Pago", B1ColumnKind::Date, 0},
    {"Num_Inscripcion", B1ColumnKind::Number, 0},
    {"Fecha_Inscripcion", B1ColumnKind::Date, 0},
    {"Activo_Calce", B1ColumnKind::Text, 3},
    {"Con_Descriptor", B1ColumnKind::Text, 3},
    {"Relacionado", B1ColumnKind::Text, 2},
    {"clasificacion_inversion", B1ColumnKind::Text, 1},
    {"valor_inicial_pacto", B1ColumnKind::Number, 0},
    {"valor_pactado", B1ColumnKind::Number, 0},
    {"valor_pacto", B1ColumnKind::Number, 0},
    {"Codigo_Agente", B1ColumnKind::Text, 4},
    {"Finalidad_1", B1ColumnKind::Number, 0},
    {"Finalidad_2", B1ColumnKind::Text, 1},
    {"Tipo_Deudor", B1ColumnKind::Text, 1},
    {"Monto_Dividendo", B1ColumnKind::Number, 0},
    {"Dividendo_Final", B1ColumnKind::Number, 0},
    {"Tasacion_um", B1ColumnKind::Number, 0},
    {"Tasacion_mc", B1ColumnKind::Number, 0},
    {"Fecha_Tasacion", B1ColumnKind::Date, 0},
    {"Saldo_Insoluto_um", B1ColumnKind::Number, 0},
    {"Saldo_Insoluto_mc", B1ColumnKind::Number, 0},
    {"Spread_emision", B1ColumnKind::Number, 0},
    {"Rut_Deudor", B1ColumnKind::Text, 10},
    {"Nombre_Deudor", B1ColumnKind::Text, 30},
    {"Porcen_Participa", B1ColumnKind::Number, 0},
    {"Monto_Prestamo", B1ColumnKind::Number, 0},
    {"Tir_Mdo", B1ColumnKind::Number, 0},
    {"Susceptible_Custodia", B1ColumnKind::Text, 1},
    {"PAIS_EMISOR", B1ColumnKind::Text, 2},
    {"Rut_Deudor_MH_txt", B1ColumnKind::Text, 10},
    {"Dv_Deudor_MH_txt", B1ColumnKind::Text, 10},
    {"ENDOSO", B1ColumnKind::Text, 2},
    {"TSA", B1ColumnKind::Text, 2},
    {"TASA_BASE", B1ColumnKind::Text, 12},
    {"METOD_CLASIF_VALORIZ_EEFF", B1ColumnKind::Text, 6},
    {"MODELO_VALORACION", B1ColumnKind::Text, 4},
    {"MODELO_PROPIO_DETERIORO", B1ColumnKind::Text, 2},
    {"TASA_SIN_COSTO", B1ColumnKind::Number, 0},
    {"TIPO_VENCIMIENTO", B1ColumnKind::Text, 2},
    {"VALOR_NOMINAL_ORIGINAL", B1ColumnKind::Number, 0},
    {"PORCEN_VALOR_PAR", B1ColumnKind::Number, 0},
    {"CODIGO_ACTIVIDAD_ECONOMICA", B1ColumnKind::Text, 10},
    {"GRUPO_ECONOMICO", B1ColumnKind::Text, 10},
    {"FUENTE_PRECIOS", B1ColumnKind::Text, 13},
    {"RUT_FUENTE_PRECIO", B1ColumnKind::Number, 0},
    {"DV_RUT_FUENTE_PRECIO", B1ColumnKind::Text, 1},
    {"SALDO_PLAZO_CONTRATO", B1ColumnKind::Number, 0},
    {"RUT_LIDER", B1ColumnKind::Number, 0},
    {"DV_RUT_LIDER", B1ColumnKind::Text, 1},
    {"NOMBRE_LIDER", B1ColumnKind::Text, 60},
    {"CRITERIO_VALORIZACION", B1ColumnKind::Text, 2},
    {"COBERTURA", B1ColumnKind::Text, 5},
    {"GARANTIA_ESTATAL", B1ColumnKind::Text, 1},
    {"INCREMENTO_RIESGO", B1ColumnKind::Text, 1},
    {"PLAZO_AL_VENCIMIENTO", B1ColumnKind::Number, 0},
    {"DURACION", B1ColumnKind::Number, 0},
    {"TIPO_AMORTIZACION", B1ColumnKind::Number, 0},
    {"SUBYACENTE", B1ColumnKind::Text, 7},
    {"EFECTO_PATRIMONIO", B1ColumnKind::Text, 2},
    {"DEUDA_GARANTIA_OTOR", B1ColumnKind::Number, 0},
    {"DEUDA_GARANTIA_PER", B1ColumnKind::Number, 0},
    {"CLASIFICACION_BCO_LIDER", B1ColumnKind::Text, 2},
    {"FIN_CLEAS", B1ColumnKind::Text, 1},
    };
    return columns;
}

int b1ColumnIndex(const QString& name) {
    // The phases name columns as the table spells them, so that spelling is found without building
    // an upper-case copy of the name on every set; any other casing still finds its column.
    struct Index {
        QHash<QString, int> exact;
        QHash<QString, int> upper;
    };
    static const Index index = [] {
        Index built;
        const auto& columns = b1WorkColumns();
        for (size_t i = 0; i < columns.size(); ++i) {
            const QString column = QString::fromLatin1(columns[i].name);
            built.exact.insert(column, static_cast<int>(i));
            built.upper.insert(column.toUpper(), static_cast<int>(i));
        }
        return built;
    }();
    const auto exact = index.exact.constFind(name);
    if (exact != index.exact.constEnd()) {
        return exact.value();
    }
    const auto it = index.upper.constFind(name.toUpper());
    if (it == index.upper.constEnd()) {
        throw std::out_of_range("YQ_SUP_1835_B1 has no column " + name.toStdString());
    }
    return it.value();
}

B1WorkRow::B1WorkRow() { reset(); }

void B1WorkRow::reset() {
    const auto& columns = b1WorkColumns();
    values_.resize(columns.size());
    for (size_t i = 0; i < columns.size(); ++i) {
        switch (columns[i].kind) {
            case B1ColumnKind::Text: values_[i] = QString(); break;
            case B1ColumnKind::Number: values_[i] = 0.0; break;
            case B1ColumnKind::Date: values_[i] = TDateTime(0); break;
        }
    }
}

int B1WorkRow::checked(const QString& column, B1ColumnKind kind) const {
    const int i = b1ColumnIndex(column);
    if (b1WorkColumns()[static_cast<size_t>(i)].kind != kind) {
        throw std::logic_error("YQ_SUP_1835_B1." + column.toStdString() + " is of another kind");
    }
    return i;
}

void B1WorkRow::setText(const QString& column, const QString& value) {
    const int i = checked(column, B1ColumnKind::Text);
    values_[static_cast<size_t>(i)] = value.trimmed().left(b1WorkColumns()[static_cast<size_t>(i)].length);
}

void B1WorkRow::setNumber(const QString& column, double value) {
    values_[static_cast<size_t>(checked(column, B1ColumnKind::Number))] = value;
}

void B1WorkRow::setDate(const QString& column, TDateTime value) {
    values_[static_cast<size_t>(checked(column, B1ColumnKind::Date))] = value;
}

QString B1WorkRow::text(const QString& column) const {
    return values_[static_cast<size_t>(checked(column, B1ColumnKind::Text))].toString();
}

double B1WorkRow::number(const QString& column) const {
    return values_[static_cast<size_t>(checked(column, B1ColumnKind::Number))].toDouble();
}

TDateTime B1WorkRow::date(const QString& column) const {
    return values_[static_cast<size_t>(checked(column, B1ColumnKind::Date))].toDouble();
}

B1WorkTableInsert::B1WorkTableInsert(core::Database& db) : query_(std::make_unique<core::Query>(db)) {
    const auto& columns = b1WorkColumns();
    QString names;
    QString params;
    for (size_t i = 0; i < columns.size(); ++i) {
        const QString p = QStringLiteral(":c%1").arg(i);
        names_.push_back(p);
        if (i > 0) {
            names += QStringLiteral(", ");
            params += QStringLiteral(", ");
        }
        names += QString::fromLatin1(columns[i].name);
        params += p;
    }
    query_->prepare(QStringLiteral("INSERT INTO YQ_SUP_1835_B1 (") + names + QStringLiteral(") VALUES (") + params +
                    QStringLiteral(")"));
}

B1WorkTableInsert::~B1WorkTableInsert() = default;

void B1WorkTableInsert::exec(const B1WorkRow& row) {
    // A bound value stays bound from one execution to the next, and most columns of consecutive rows
    // repeat (blank, zero, the same dates), so only the values that changed are bound again.
    const auto& columns = b1WorkColumns();
    const bool first = bound_.empty();
    if (first) {
        bound_.resize(columns.size());
    }
    for (size_t i = 0; i < columns.size(); ++i) {
        const QVariant& v = row.at(static_cast<int>(i));
        Bound& last = bound_[i];
        switch (columns[i].kind) {
            case B1ColumnKind::Text: {
                const QString text = v.toString();
                if (first || text != last.text) {
                    query_->bind(names_[i], text);
                    last.text = text;
                }
                break;
            }
            case B1ColumnKind::Number:
            case B1ColumnKind::Date: {
                const double number = v.toDouble();
                if (first || std::bit_cast<quint64>(number) != std::bit_cast<quint64>(last.number)) {
                    if (columns[i].kind == B1ColumnKind::Date) {
                        query_->bindDate(names_[i], number);
                    } else {
                        query_->bind(names_[i], number);
                    }
                    last.number = number;
                }
                break;
            }
        }
    }
    query_->exec();
}

}  // namespace circular1835
