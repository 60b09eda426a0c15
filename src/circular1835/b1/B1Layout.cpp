#include "circular1835/b1/B1Layout.h"

#include <QSet>
#include <cmath>
#include <list>
#include <vector>

#include "caches/DM_FuncionesMemory.h"
#include "core/db/WorkTable.h"
#include "generator/LayoutShorthand.h"
#include "session/DM_Comun.h"

namespace circular1835 {

namespace {

using namespace generator::layout;
using core::RecordValues;
using namespace core::field_rule;
using namespace Qt::Literals::StringLiterals;

const RecordLayout kHeader = generator::headerLayout(QStringLiteral("B1 encabezado"), kB1RecordLength);
const RecordLayout kTrailer = generator::trailerLayout(QStringLiteral("B1 término"), kB1RecordLength);

// pos, width, kind, column of the as-written table, decimals, rules
const RecordLayout kDetail{
    QStringLiteral("B1 detalle"),
    kB1RecordLength,
    {
        {1, 1, C, QStringLiteral("2")},
        {2, 3, T, QStringLiteral("codigo_operacion")},
        {5, 10, N, QStringLiteral("folio_operacion")},
        {15, 3, N, QStringLiteral("item_operacion")},
        {18, 8, D, QStringLiteral("fecha_compra")},
        {26, 8, D, QStringLiteral("fecha_pago")},
        {34, 9, N, QStringLiteral("nro_rut")},
        {43, 1, T, QStringLiteral("dig_rut")},
        {44, 10, T, QStringLiteral("tipo_instrumento")},
        {54, 30, T, QStringLiteral("nemotecnico")},
        {84, 8, D, QStringLiteral("fecha_emision")},
        {92, 5, N, QStringLiteral("num_inscripcion")},
        {97, 8, D, QStringLiteral("fecha_inscripcion"), 0, ZeroDateAsZeros | NullDateAsDate},
        {105, 10, T, QStringLiteral("serie")},
        {115, 2, T, QStringLiteral("Pais")},
        {117, 17, A, QStringLiteral("valor_nominal"), 4},
        {134, 17, A, QStringLiteral("valor_nominal_vigente"), 4},
        {151, 6, T, QStringLiteral("unidad_monetaria")},
        {157, 1, T, QStringLiteral("prohibicion")},
        {158, 10, T, QStringLiteral("activo_en_margen")},
        {168, 1, T, QStringLiteral("instrumento_vencido")},
        {169, 1, T, QStringLiteral("GARANTIA_ESTATAL")},
        {170, 1, T, QStringLiteral("opcion_de_prepago")},
        {171, 8, D, QStringLiteral("fecha_de_prepago"), 0, ZeroDateAsZeros},
        {179, 5, T, QStringLiteral("activo_respalda_reserva")},
        {184, 30, T, QStringLiteral("nombre_del_fondo")},
        {214, 30, T, QStringLiteral("nombre_cartera")},
        {244, 3, T, QStringLiteral("activo_calce")},
        {247, 1, T, QStringLiteral("con_descriptor")},
        {248, 2, T, QStringLiteral("relacionado")},
        {250, 15, T, QStringLiteral("clasificacion_de_riesgo")},
        {265, 1, T, QStringLiteral("INCREMENTO_RIESGO")},
        {266, 1, T, QStringLiteral("clasificacion_inversion")},
        {267, 8, D, QStringLiteral("fecha_vencimiento")},
        {275, 3, N, QStringLiteral("PLAZO_AL_VENCIMIENTO")},
        {278, 4, A, QStringLiteral("DURACION"), 2},
        {282, 2, N, QStringLiteral("TIPO_AMORTIZACION")},
        {284, 8, R, QStringLiteral("tasa_emision")},
        {292, 12, T, QStringLiteral("tasa_base")},
        {304, 2, T, QStringLiteral("TSA")},
        {306, 5, T, QStringLiteral("COBERTURA")},
        {311, 7, T, QStringLiteral("SUBYACENTE")},
        {318, 6, T, QStringLiteral("METOD_CLASIF_VALORIZ_EEFF")},
        {324, 2, T, QStringLiteral("CRITERIO_VALORIZACION")},
        {326, 2, T, QStringLiteral("MODELO_VALORACION")},
        {328, 2, T, QStringLiteral("EFECTO_PATRIMONIO")},
        {330, 2, T, QStringLiteral("MODELO_PROPIO_DETERIORO")},
        {332, 6, N, QStringLiteral("CODIGO_ACTIVIDAD_ECONOMICA")},
        {338, 3, N, QStringLiteral("GRUPO_ECONOMICO")},
        {341, 13, T, QStringLiteral("FUENTE_PRECIOS")},
        {354, 9, N, QStringLiteral("RUT_FUENTE_PRECIO")},
        {363, 1, T, QStringLiteral("DV_RUT_FUENTE_PRECIO")},
        {364, 1, T, QStringLiteral("tipo_nominales")},
        {365, 2, T, QStringLiteral("tratamiento")},
        // repo
        {367, 13, N, QStringLiteral("valor_inicial"), 0, IntegerPart},
        {380, 17, A, QStringLiteral("valor_pactado"), 4, Absolute},
        {397, 6, T, QStringLiteral("unidad_monetaria_pacto")},
        {403, 8, D, QStringLiteral("fecha_venc_pacto")},
        {411, 8, R, QStringLiteral("tasa_pacto")},
        {419, 12, T, QStringLiteral("tasa_base_pacto")},
        {431, 1, T, QStringLiteral("tipo_nominales_pacto")},
        {432, 13, N, QStringLiteral("valor_pacto"), 0, IntegerPart},
        // mortgage and leasing
        {445, 4, T, QStringLiteral("codigo_agente")},
        {449, 2, N, QStringLiteral("fin_1")},
        {451, 1, T, QStringLiteral("fin_2")},
        {452, 1, T, QStringLiteral("FIN_CLEAS")},
        {453, 1, T, QStringLiteral("tipo_deudor")},
        {454, 9, N, QStringLiteral("rut_deudor_mh_txt")},
        {463, 1, T, QStringLiteral("dv_deudor_mh_txt")},
        {464, 8, D, QStringLiteral("fecha_primer_dividendo")},
        {472, 17, A, QStringLiteral("monto_dividendo_o_cuota"), 4, TruncatedDecimals | TruncatedFrom10},
        {489, 17, A, QStringLiteral("dividendo_o_cuota_final_um"), 4},
        {506, 3, N, QStringLiteral("nro_dividendos_impagos")},
        {509, 17, A, QStringLiteral("dividendos_impagos_um"), 4},
        {526, 13, N, QStringLiteral("dividendos_impagos_mc")},
        {539, 17, A, QStringLiteral("valor_comercial_um"), 4},
        {556, 13, N, QStringLiteral("valor_comercial_mc"), 0, IntegerPart},
        {569, 8, D, QStringLiteral("fecha_tasacion"), 0, ZeroDateAsZeros},
        {577, 17, A, QStringLiteral("saldo_insoluto_deuda_um"), 4, Absolute},
        {594, 13, N, QStringLiteral("saldo_insoluto_deuda_mc"), 0, IntegerPart | Absolute},
        {607, 7, A, QStringLiteral("spread_a_la_emision"), 4, Absolute},
        {614, 2, T, QStringLiteral("Endoso")},
        {616, 3, N, QStringLiteral("SALDO_PLAZO_CONTRATO")},
        {619, 8, A, QStringLiteral("DEUDA_GARANTIA_OTOR"), 4, Absolute},
        {627, 8, A, QStringLiteral("DEUDA_GARANTIA_PER"), 4, Absolute},
        // syndicated credit
        {635, 9, N, QStringLiteral("rut_deudor")},
        {644, 1, T, QStringLiteral("verificador_deudor")},
        {645, 60, T, QStringLiteral("nombre_deudor")},
        {705, 5, A, QStringLiteral("porcentaje_particiacion"), 2},
        {710, 13, N, QStringLiteral("monto_total_prestamo_mc"), 0, IntegerPart},
        {723, 9, N, QStringLiteral("RUT_LIDER")},
        {732, 1, T, QStringLiteral("DV_RUT_LIDER")},
        {733, 60, T, QStringLiteral("NOMBRE_LIDER")},
        {793, 2, T, QStringLiteral("CLASIFICACION_BCO_LIDER")},
        // values
        {795, 7, A, QStringLiteral("porcentaje_valor_par"), 4, Absolute},
        {802, 13, N, QStringLiteral("valor_compra")},
        {815, 8, R, QStringLiteral("Tasa_Sin_Costo"), 4, TruncatedDecimals},
        {823, 8, R, QStringLiteral("tir_compra_real_anual"), 4, TruncatedDecimals},
        {831, 15, A, QStringLiteral("valor_pte_tir_compra_um"), 4},
        {846, 13, N, QStringLiteral("valor_pte_tir_compra_mc")},
        {859, 8, R, QStringLiteral("tir_mercado"), 4, TruncatedDecimals},
        {867, 13, N, QStringLiteral("valor_de_mercado_mc")},
        {880, 14, N, QStringLiteral("DETERIORO"), 0, Signed},
        {894, 13, N, QStringLiteral("valor_final")},
        {907, 3, T, QStringLiteral("custodia_inv")},
        {910, 60, T, QStringLiteral("nombre_custodia")},
        {970, 1, T, QStringLiteral("susceptibles_de_custodia")},
    }};

const bool kRegistered = [] {
    core::registerLayout(&kHeader);
    core::registerLayout(&kDetail);
    core::registerLayout(&kTrailer);
    return true;
}();

// The work row's columns some SourceColumn names, marked as each is made.
std::vector<char>& namedColumns() {
    static std::vector<char> named(B1WorkRow::table().columns.size(), 0);
    return named;
}

// The columns some SourceColumn names that only the selection joins to the work row, in the order
// they were named: by position they follow the work row's.
QStringList& joinedColumns() {
    static QStringList joined;
    return joined;
}

// A column of the B1 selection that the detail values read: by name in a selected row, by position in
// a work row (-1 for a column only the selection joins).
struct SourceColumn {
    SourceColumn(const QString& columnName) : name(columnName) {  // NOLINT: a column is named
        const auto& columns = B1WorkRow::table().columns;
        for (size_t i = 0; i < columns.size(); ++i) {
            if (name == QLatin1String(columns[i].name)) {
                position = static_cast<int>(i);
                namedColumns()[i] = 1;
            }
        }
        if (position < 0) {
            QStringList& joined = joinedColumns();
            qsizetype at = joined.indexOf(name);
            if (at < 0) {
                at = joined.size();
                joined << name;
            }
            position = static_cast<int>(columns.size() + static_cast<size_t>(at));
        }
    }
    QString name;
    int position = -1;
};

// A field of the detail record: by name among RecordValues, by position among FieldValues.
struct DetailField {
    DetailField(const QString& fieldName)  // NOLINT: a field is named
        : name(fieldName), position(core::fieldPosition(kDetail, fieldName)) {}
    QString name;
    int position;
};

// Work row column and file field, both looked up once: a key made per row costs an allocation.
using ColumnPair = std::pair<SourceColumn, DetailField>;

// Work-table columns copied unchanged into the file's columns: those the work row's column table
// says feed a field.
const std::vector<ColumnPair>& plainColumns() {
    static const std::vector<ColumnPair> pairs = [] {
        std::vector<ColumnPair> out;
        for (const core::WorkColumn& c : B1WorkRow::table().columns) {
            if (*c.layoutField != '\0') out.emplace_back(QString::fromLatin1(c.name), QString::fromLatin1(c.layoutField));
        }
        return out;
    }();
    return pairs;
}

const ColumnPair kRepoColumns[] = {
    {u"valor_inicial_pacto"_s, u"valor_inicial"_s},     {u"valor_pactado"_s, u"valor_pactado"_s},
    {u"Moneda_Equiv_Pacto"_s, u"unidad_monetaria_pacto"_s}, {u"Fecha_Vcto_Pacto"_s, u"fecha_venc_pacto"_s},
    {u"Tasa_Pacto"_s, u"tasa_pacto"_s},                 {u"Tasa_Base_Pacto"_s, u"tasa_base_pacto"_s},
    {u"valor_pacto"_s, u"valor_pacto"_s},
};

const ColumnPair kMortgageColumns[] = {
    {u"Codigo_Agente"_s, u"codigo_agente"_s},
    {u"Finalidad_1"_s, u"fin_1"_s},
    {u"Finalidad_2"_s, u"fin_2"_s},
    {u"FIN_CLEAS"_s, u"FIN_CLEAS"_s},
    {u"Tipo_Deudor"_s, u"tipo_deudor"_s},
    {u"Rut_Deudor_MH_txt"_s, u"rut_deudor_mh_txt"_s},
    {u"Dv_Deudor_MH_txt"_s, u"dv_deudor_mh_txt"_s},
    {u"Fecha_Primer_Dividendo"_s, u"fecha_primer_dividendo"_s},
    {u"Monto_Dividendo"_s, u"monto_dividendo_o_cuota"_s},
    {u"Dividendo_Final"_s, u"dividendo_o_cuota_final_um"_s},
    {u"Nro_Cuotas_Impagas"_s, u"nro_dividendos_impagos"_s},
    {u"Dividendo_Impago_UM"_s, u"dividendos_impagos_um"_s},
    {u"Dividendo_Impago_MC"_s, u"dividendos_impagos_mc"_s},
    {u"Saldo_Insoluto_um"_s, u"saldo_insoluto_deuda_um"_s},
    {u"Saldo_Insoluto_mc"_s, u"saldo_insoluto_deuda_mc"_s},
    {u"Spread_emision"_s, u"spread_a_la_emision"_s},
    {u"ENDOSO"_s, u"Endoso"_s},
    {u"SALDO_PLAZO_CONTRATO"_s, u"SALDO_PLAZO_CONTRATO"_s},
    {u"DEUDA_GARANTIA_OTOR"_s, u"DEUDA_GARANTIA_OTOR"_s},
    {u"DEUDA_GARANTIA_PER"_s, u"DEUDA_GARANTIA_PER"_s},
};

const ColumnPair kSyndicatedColumns[] = {
    {u"Nombre_Deudor"_s, u"nombre_deudor"_s},     {u"Porcen_Participa"_s, u"porcentaje_particiacion"_s},
    {u"Monto_Prestamo"_s, u"monto_total_prestamo_mc"_s}, {u"RUT_LIDER"_s, u"RUT_LIDER"_s},
    {u"DV_RUT_LIDER"_s, u"DV_RUT_LIDER"_s},       {u"NOMBRE_LIDER"_s, u"NOMBRE_LIDER"_s},
    {u"CLASIFICACION_BCO_LIDER"_s, u"CLASIFICACION_BCO_LIDER"_s},
};

const ColumnPair kPriceSourceColumns[] = {
    {u"FUENTE_PRECIOS"_s, u"FUENTE_PRECIOS"_s},
    {u"RUT_FUENTE_PRECIO"_s, u"RUT_FUENTE_PRECIO"_s},
    {u"DV_RUT_FUENTE_PRECIO"_s, u"DV_RUT_FUENTE_PRECIO"_s},
};

const ColumnPair kAppraisalColumns[] = {
    {u"Tasacion_um"_s, u"valor_comercial_um"_s},
    {u"Tasacion_mc"_s, u"valor_comercial_mc"_s},
    {u"Fecha_Tasacion"_s, u"fecha_tasacion"_s},
};

QStringView treatment(QStringView instrument, QStringView tipoInstrum, QStringView tipoVencimiento) {
    if (instrument == QLatin1String("CLEAS") || instrument == QLatin1String("MHA") ||
        instrument == QLatin1String("MHB")) {
        return u"CC";
    }
    if (instrument == QLatin1String("CS")) {
        if (tipoInstrum == QLatin1String("U")) {
            return u"SC";
        }
        return tipoVencimiento == QLatin1String("VA") ? u"CV" : u"CC";
    }
    return u"SC";
}

// The derivation below reads a row of the selection by name (the write step's joined rows) and a
// work row by position, through these two, and writes the file's values by name or by position.
class NamedRow {
  public:
    using Value = QVariant;
    explicit NamedRow(const RecordValues& row) : row_(row) {}
    bool has(const SourceColumn& c) const { return row_.contains(c.name); }
    QVariant value(const SourceColumn& c) const { return row_.value(c.name); }
    QString text(const SourceColumn& c) const { return value(c).toString().trimmed(); }
    double number(const SourceColumn& c) const { return value(c).toDouble(); }

  private:
    const RecordValues& row_;
};

class NamedFields {
  public:
    explicit NamedFields(RecordValues& out) : out_(out) {}
    void set(const DetailField& f, const QVariant& v) { out_.insert(f.name, v); }
    void setNumber(const DetailField& f, double v) { out_.insert(f.name, v); }
    void setInteger(const DetailField& f, int v) { out_.insert(f.name, v); }
    void setText(const DetailField& f, QStringView v) { out_.insert(f.name, v.toString()); }
    void keepText(const DetailField& f, QString v) { out_.insert(f.name, std::move(v)); }
    void remove(const DetailField& f) { out_.remove(f.name); }

  private:
    RecordValues& out_;
};

// The last text a typed row read as a number, with its number: the rows of a series share their
// rate's text.
struct TextNumber {
    QString text;
    double number = 0;
};

// The current row of a work-table reader as the derivation reads it: each column read when first
// asked for, so that a holding reads none of the columns only other kinds of holding carry. Texts
// are read into buffers kept from row to row and viewed.
struct ReadColumns {
    ReadColumns() : values(table.size()), texts(table.size()), read(table.size(), 0) {}
    const std::vector<core::WorkColumn>& table = B1WorkRow::table().columns;
    std::vector<core::FieldValue> values;
    std::vector<QString> texts;
    std::vector<char> read;
};

// A work row's values by column position, whole or read from a reader as asked; its texts are views
// of the row's.
class TypedRow {
  public:
    using Value = core::FieldValue;
    TypedRow(const std::vector<core::FieldValue>& columns, TextNumber& last)
        : columns_(columns), last_(last) {}
    TypedRow(const core::WorkTableReader& reader, ReadColumns& columns, TextNumber& last)
        : columns_(columns.values), last_(last), reader_(&reader), readColumns_(&columns) {}
    // A row without the joined columns has none of them; a whole row lacks a column it holds
    // missing (a NULL of a selection row), as a row by name lacks it.
    bool has(const SourceColumn& c) const {
        if (c.position < 0 || static_cast<size_t>(c.position) >= columns_.size()) {
            return false;
        }
        return readColumns_ != nullptr ||
               columns_[static_cast<size_t>(c.position)].kind != core::FieldValue::Kind::Missing;
    }
    core::FieldValue value(const SourceColumn& c) const {
        return has(c) ? at(static_cast<size_t>(c.position)) : core::FieldValue();
    }
    QStringView text(const SourceColumn& c) const {
        const core::FieldValue v = value(c);
        if (v.kind != core::FieldValue::Kind::Number) {
            return v.text.trimmed();
        }
        converted_.push_back(QVariant(v.number).toString().trimmed());  // a list keeps earlier ones in place
        return converted_.back();
    }
    double number(const SourceColumn& c) const {
        const core::FieldValue v = value(c);
        if (v.kind == core::FieldValue::Kind::Number)
            return v.number;
        if (v.text.isEmpty())
            return 0;  // no number, as toDouble reads it
        if (v.text != last_.text)
            last_ = {v.text.toString(), v.text.toDouble()};
        return last_.number;
    }

    const core::FieldValue& at(size_t column) const {
        if (readColumns_ != nullptr && !readColumns_->read[column]) {
            readColumn(column);
        }
        return columns_[column];
    }

  private:
    // As the work row's own reading stores the column (core/WorkRow.h), then viewed as its
    // columnValues views it.
    void readColumn(size_t column) const {
        const core::WorkColumn& c = readColumns_->table[column];
        const int at = static_cast<int>(column);
        core::FieldValue& v = readColumns_->values[column];
        switch (c.kind) {
            case core::WorkColumnKind::Text:
                reader_->text(at, c.width, readColumns_->texts[column]);
                v = core::FieldValue::ofText(readColumns_->texts[column]);
                break;
            case core::WorkColumnKind::Number: v = core::FieldValue::ofNumber(reader_->number(at)); break;
            case core::WorkColumnKind::Date: v = core::FieldValue::ofNumber(reader_->date(at)); break;
        }
        readColumns_->read[column] = 1;
    }

    const std::vector<core::FieldValue>& columns_;
    TextNumber& last_;
    const core::WorkTableReader* reader_ = nullptr;
    ReadColumns* readColumns_ = nullptr;
    mutable std::list<QString> converted_;
};

// Fields of the detail layout by position; texts set as views must outlive the render.
class TypedFields {
  public:
    explicit TypedFields(core::FieldValues& out) : out_(out) {}
    void set(const DetailField& f, const core::FieldValue& v) {
        if (f.position >= 0) {
            out_[static_cast<size_t>(f.position)] = v;
        }
    }
    void setNumber(const DetailField& f, double v) { set(f, core::FieldValue::ofNumber(v)); }
    void setInteger(const DetailField& f, int v) { set(f, core::FieldValue::ofNumber(v)); }
    void setText(const DetailField& f, QStringView v) { set(f, core::FieldValue::ofText(v)); }
    void keepText(const DetailField& f, QString v) {
        if (f.position >= 0) {
            out_.keepText(static_cast<size_t>(f.position), std::move(v));
        }
    }
    void remove(const DetailField& f) { set(f, core::FieldValue()); }
    void setAt(size_t field, const core::FieldValue& v) { out_[field] = v; }

  private:
    core::FieldValues& out_;
};

QString ownedText(const QString& text) {
    return text;
}
QString ownedText(QStringView text) {
    return text.toString();
}
// For a look-up that only reads the text while the row lives: no copy of a view.
const QString& lookupText(const QString& text) {
    return text;
}
QString lookupText(QStringView text) {
    return QString::fromRawData(text.constData(), text.size());
}

template <class Row, class Fields, class Pairs>
void copyColumns(const Row& row, const Pairs& columns, Fields& out) {
    for (const auto& [from, to] : columns) {
        if (row.has(from)) {
            out.set(to, row.value(from));
        }
    }
}

// The plain columns by position: a work row's column and the field it feeds, both found.
struct PlainPosition {
    size_t column;
    size_t field;
};

const std::vector<PlainPosition>& plainPositions() {
    static const std::vector<PlainPosition> positions = [] {
        std::vector<PlainPosition> out;
        for (const auto& [from, to] : plainColumns()) {
            if (from.position >= 0 && to.position >= 0) {
                out.push_back({static_cast<size_t>(from.position), static_cast<size_t>(to.position)});
            }
        }
        return out;
    }();
    return positions;
}

// The fields of the detail layout no plain column feeds: a typed row's values start empty in these
// alone, as the plain columns overwrite the others.
const std::vector<size_t>& unfedFields() {
    static const std::vector<size_t> fields = [] {
        std::vector<bool> fed(kDetail.fields.size(), false);
        for (const PlainPosition& p : plainPositions()) {
            fed[p.field] = true;
        }
        std::vector<size_t> out;
        for (size_t f = 0; f < fed.size(); ++f) {
            if (!fed[f]) {
                out.push_back(f);
            }
        }
        return out;
    }();
    return fields;
}

// The record's values made ready for the next row: the fields no column feeds are emptied, the others
// are each written by the derivation.
void clearDetailValues(core::FieldValues& out) {
    if (out.size() != kDetail.fields.size()) {
        out = core::FieldValues(kDetail);
    } else {
        for (const size_t f : unfedFields()) {
            out[f] = core::FieldValue();
        }
    }
}

template <class Row, class Fields>
void copyPlainColumns(const Row& row, Fields& out) {
    copyColumns(row, plainColumns(), out);
}
void copyPlainColumns(const TypedRow& row, TypedFields& out) {
    for (const PlainPosition& p : plainPositions()) {
        out.setAt(p.field, row.at(p.column));
    }
}

// Columns and fields the derivation names, looked up once.
const SourceColumn cInstrument{u"Instrumento_Equiv"_s}, cTipoInstrum{u"Tipo_Instrum"_s},
    cConDescriptor{u"Con_Descriptor"_s}, cSerie{u"SERIE"_s}, cParCpa{u"Por_Valor_Par_Cpa"_s},
    cPar{u"PORCEN_VALOR_PAR"_s}, cTasaInteres{u"TASA_DE_INTERES"_s}, cTasaCpa{u"TASA_CPA"_s},
    cTipoNominales{u"Tipo_Nominales"_s}, cTipoVencimiento{u"TIPO_VENCIMIENTO"_s},
    cTransaccion{u"Transaccion"_s}, cRutDeudor{u"Rut_Deudor"_s}, cTirMdo{u"Tir_Mdo"_s},
    cPteUmCpa{u"Valor_Pte_UM_Cpa"_s}, cInvertidoMc{u"Valor_Invertido_MC"_s},
    cNominalCpa{u"Valor_Nominal_Cpa"_s}, cNominalDet{u"Valor_Nominal_det"_s},
    cMonedaOperacion{u"Moneda_Operacion"_s};
const DetailField fNroRut{u"nro_rut"_s}, fDigRut{u"dig_rut"_s}, fSerie{u"serie"_s},
    fPar{u"porcentaje_valor_par"_s}, fTasaEmision{u"tasa_emision"_s}, fRutFuente{u"RUT_FUENTE_PRECIO"_s},
    fDvRutFuente{u"DV_RUT_FUENTE_PRECIO"_s}, fTipoNominales{u"tipo_nominales"_s},
    fTratamiento{u"tratamiento"_s}, fTipoNominalesPacto{u"tipo_nominales_pacto"_s},
    fRutDeudor{u"rut_deudor"_s}, fVerificador{u"verificador_deudor"_s}, fTirMercado{u"tir_mercado"_s},
    fPteUm{u"valor_pte_tir_compra_um"_s}, fValorCompra{u"valor_compra"_s};

// The detail record's values from a row of the selection: the one derivation of both paths.
template <class Row, class Fields>
void deriveDetail(const Row& row, Fields& out, const B1Company& company, TDateTime fechaProceso,
                  B1DetailMemo& memo) {
    copyPlainColumns(row, out);

    const auto instrument = row.text(cInstrument);
    // The operation item's instrument kind, which the selection joins; a bare work row carries a copy.
    const auto tipoInstrum = row.has(cTipoInstrum) ? row.text(cTipoInstrum) : row.text(cConDescriptor);
    const bool cs = instrument == QLatin1String("CS");

    if (instrument == QLatin1String("CLEAS")) {
        out.setNumber(fNroRut, company.rut);
        out.setText(fDigRut, company.dv);
    }
    if (tipoInstrum != QLatin1String("S") || cs) {
        out.remove(fSerie);
    } else {
        out.set(fSerie, row.value(cSerie));
    }

    // The selection's par percentage: the work row's for internal rows, the loaded one for external rows.
    if (row.has(cParCpa)) {
        out.set(fPar, row.value(cParCpa));
    } else if (row.has(cPar)) {
        out.set(fPar, row.value(cPar));
    }

    double tasaEmision = row.number(cTasaInteres);
    if (tipoInstrum == QLatin1String("U") && tasaEmision == 0) {
        tasaEmision = row.number(cTasaCpa);
    }
    out.setNumber(fTasaEmision, tasaEmision);

    if (cs) {
        out.setInteger(fRutFuente, 0);
        out.setText(fDvRutFuente, u"0");
    } else {
        copyColumns(row, kPriceSourceColumns, out);
    }

    if (tipoInstrum == QLatin1String("U") || tipoInstrum == QLatin1String("B") || cs ||
        instrument == QLatin1String("CLEAS") || instrument == QLatin1String("MHA") ||
        instrument == QLatin1String("MHB")) {
        out.set(fTipoNominales, row.value(cTipoNominales));
        out.setText(fTratamiento, treatment(instrument, tipoInstrum, row.text(cTipoVencimiento)));
    }

    if (memo.isRepo(lookupText(row.text(cTransaccion)))) {
        copyColumns(row, kRepoColumns, out);
        out.setText(fTipoNominalesPacto, u"I");
    }

    const bool mortgage = instrument == QLatin1String("MHA") || instrument == QLatin1String("MHB");
    if (mortgage || instrument == QLatin1String("LEASING") || instrument == QLatin1String("CLEAS")) {
        copyColumns(row, kMortgageColumns, out);
        if (mortgage) {
            copyColumns(row, kAppraisalColumns, out);
        }
    }

    if (cs) {
        copyColumns(row, kSyndicatedColumns, out);
        // "number-check digit"; without a "-" the whole value is the number and the digit is blank.
        QString rut = ownedText(row.text(cRutDeudor));
        if (rut.isEmpty()) {
            rut = QStringLiteral("0-");
        }
        const qsizetype dash = rut.indexOf(QLatin1Char('-'));
        const QString numberPart =
            DM_Comun().ValidaCaracteresCirculares(dash < 0 ? rut : rut.left(dash)).trimmed();
        out.keepText(fRutDeudor, numberPart.isEmpty() ? QStringLiteral("0") : numberPart);
        out.keepText(fVerificador,
                     dash < 0 ? QString() : DM_Comun().ValidaCaracteresCirculares(rut.mid(dash + 1, 1)));
    }

    double tirMercado = row.number(cTirMdo);
    if (tirMercado > 1000) {
        tirMercado -= 1000 * std::trunc(tirMercado / 1000);
    }
    out.setNumber(fTirMercado, tirMercado);

    out.setNumber(fPteUm, DM_Comun().Redondeo(4, row.number(cPteUmCpa)));

    double valorCompra = row.number(cInvertidoMc);
    const double nominalCpa = row.number(cNominalCpa);
    if (nominalCpa != 0) {
        valorCompra =
            DM_Comun().redondeo_moneda(ownedText(row.text(cMonedaOperacion)),
                                       valorCompra * row.number(cNominalDet) / nominalCpa, fechaProceso);
    }
    out.setNumber(fValorCompra, valorCompra);
}

// Date columns of the work table and of the selection's repo columns.
const QSet<QString>& dateColumns() {
    static const QSet<QString> columns{
        QStringLiteral("FECHA_PROCESO"),     QStringLiteral("Fecha_Prepago"),      QStringLiteral("Fecha_Retasacion"),
        QStringLiteral("Fecha_Primer_Dividendo"), QStringLiteral("FECHA_COMPRA"),  QStringLiteral("FECHA_EMISION"),
        QStringLiteral("FECHA_VENCIMIENTO"), QStringLiteral("Fecha_Pago"),         QStringLiteral("Fecha_Inscripcion"),
        QStringLiteral("Fecha_Tasacion"),    QStringLiteral("Fecha_Vcto_Pacto")};
    return columns;
}

// A date stored as text, read without going back to the query; false for any other value, which
// the query reads.
bool plainIsoDate(const QVariant& value, TDateTime& out) {
    return value.typeId() == QMetaType::QString &&
           core::TryFromIsoText(*static_cast<const QString*>(value.constData()), out);
}

}  // namespace

RecordValues b1RowValues(const core::Query& row) {
    // Which columns are dates, worked out once per column list: a selection hands the same list to
    // every row. Holding the list keeps its storage alive, so the same data pointer is the same list.
    struct DateFlags {
        QStringList columns;
        std::vector<char> isDate;
    };
    thread_local DateFlags flags;
    const QStringList columns = row.columnNames();
    if (columns.constData() != flags.columns.constData() || columns.size() != flags.columns.size()) {
        flags.columns = columns;
        flags.isDate.assign(static_cast<size_t>(columns.size()), 0);
        for (qsizetype i = 0; i < columns.size(); ++i) {
            flags.isDate[static_cast<size_t>(i)] = dateColumns().contains(columns[i]) ? 1 : 0;
        }
    }
    RecordValues values;
    values.reserve(columns.size());
    for (int i = 0; i < columns.size(); ++i) {
        QVariant value = row.value(i);
        if (value.isNull()) {
            // A null date is kept: the file prints it as the null date, not as a field left empty.
            if (flags.isDate[static_cast<size_t>(i)]) {
                values.insert(columns[i], QVariant(QMetaType::fromType<double>()));
            }
            continue;
        }
        if (flags.isDate[static_cast<size_t>(i)]) {
            TDateTime date = core::kNullDate;
            value = plainIsoDate(value, date) ? date : row.asDate(i);
        }
        values.insert(columns[i], std::move(value));
    }
    return values;
}

RecordValues b1RowValues(const B1WorkRow& row) {
    RecordValues values;
    row.recordValues(values);
    return values;
}

const std::vector<char>& b1DetailColumns() {
    // The derivation reads a work row through its SourceColumns alone: the plain columns' and those
    // named at namespace scope here, all made by the time anything renders.
    static const std::vector<char> columns = [] {
        plainColumns();
        return namedColumns();
    }();
    return columns;
}

QString b1DetailSelectColumns(const QString& prefix) {
    // A bare NULL, named after no column: an ORDER BY or WHERE of the selection still finds the
    // table's own column by its name, not a NULL aliased over it.
    QString out;
    const auto& columns = B1WorkRow::table().columns;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) {
            out += QStringLiteral(", ");
        }
        out += b1DetailColumns()[i] ? prefix + QString::fromLatin1(columns[i].name) : QStringLiteral("NULL");
    }
    return out;
}

const RecordLayout& b1HeaderLayout() {
    return kHeader;
}
const RecordLayout& b1DetailLayout() {
    return kDetail;
}
const RecordLayout& b1TrailerLayout() {
    return kTrailer;
}

RecordValues b1HeaderValues(const B1Company& company, TDateTime fechaProceso) {
    return generator::headerValues(company, fechaProceso);
}

RecordValues b1TrailerValues(int selectedRows) { return generator::trailerValues(selectedRows + 2); }

bool B1DetailMemo::isRepo(const QString& transaccion) {
    if (asked_ && transaccion == last_) {
        return lastRepo_;
    }
    auto found = repo_.constFind(transaccion);
    if (found == repo_.constEnd()) {
        // Its own characters: the row's text may be a view.
        const QString key(transaccion.constData(), transaccion.size());
        found = repo_.insert(key, DM_FuncionesMemory().transaccion_implica_Mem(key, QStringLiteral("PACTO")));
    }
    last_ = found.key();
    lastRepo_ = *found;
    asked_ = true;
    return lastRepo_;
}

RecordValues b1DetailValues(const RecordValues& row, const B1Company& company, TDateTime fechaProceso) {
    B1DetailMemo memo;
    return b1DetailValues(row, company, fechaProceso, memo);
}

RecordValues b1DetailValues(const RecordValues& row, const B1Company& company, TDateTime fechaProceso,
                            B1DetailMemo& memo) {
    RecordValues out;
    out.reserve(128);
    NamedFields fields{out};
    deriveDetail(NamedRow{row}, fields, company, fechaProceso, memo);
    return out;
}

void b1DetailFieldValues(const B1WorkRow& row, const B1Company& company, TDateTime fechaProceso,
                         core::FieldValues& out) {
    B1DetailMemo memo;
    b1DetailFieldValues(row, company, fechaProceso, memo, out);
}

void b1DetailFieldValues(const B1WorkRow& row, const B1Company& company, TDateTime fechaProceso,
                         B1DetailMemo& memo, core::FieldValues& out) {
    thread_local std::vector<core::FieldValue> columns;
    thread_local TextNumber ultimoNumero;
    row.columnValues(columns);
    clearDetailValues(out);
    TypedFields fields{out};
    deriveDetail(TypedRow{columns, ultimoNumero}, fields, company, fechaProceso, memo);
}

const QSet<QString>& b1SelectionDateColumns() {
    return dateColumns();
}

const QStringList& b1DetailJoinedColumns() {
    b1DetailColumns();
    return joinedColumns();
}

void b1SelectionFieldValues(const std::vector<core::FieldValue>& columns, const B1Company& company,
                            TDateTime fechaProceso, B1DetailMemo& memo, core::FieldValues& out) {
    thread_local TextNumber ultimoNumero;
    clearDetailValues(out);
    TypedFields fields{out};
    deriveDetail(TypedRow{columns, ultimoNumero}, fields, company, fechaProceso, memo);
}

void b1DetailFieldValues(const core::WorkTableReader& reader, const B1Company& company, TDateTime fechaProceso,
                         B1DetailMemo& memo, core::FieldValues& out) {
    thread_local ReadColumns columns;
    thread_local TextNumber ultimoNumero;
    std::fill(columns.read.begin(), columns.read.end(), 0);
    clearDetailValues(out);
    TypedFields fields{out};
    deriveDetail(TypedRow{reader, columns, ultimoNumero}, fields, company, fechaProceso, memo);
}

}  // namespace circular1835
