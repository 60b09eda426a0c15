// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b2/B2Layout.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/Strings.h"
#include "generator/GeneratorFile.h"
#include "generator/GeneratorWriteStep.h"
#include "generator/LayoutShorthand.h"
#include "session/DM_Comun.h"

namespace circular1835 {

namespace {

using namespace generator::layout;
using core::RecordValues;
using namespace core::field_rule;

const RecordLayout kHeader = generator::headerLayout(QStringLiteral("B2 encabezado"), kB2RecordLength);
const RecordLayout kTrailer = generator::trailerLayout(QStringLiteral("B2 término"), kB2RecordLength);

// pos, width, kind, value (a work-table column, or the name of a converted value), decimals, rules
const RecordLayout kDetail{
    QStringLiteral("B2 detalle"),
    kB2RecordLength,
    {
        {1, 1, C, QStringLiteral("2")},
        {2, 9, N, QStringLiteral("rut")},
        {11, 1, T, QStringLiteral("DV_TXT")},
        {12, 9, N, QStringLiteral("run")},
        {21, 1, T, QStringLiteral("DV_RUN_TXT")},
        {22, 9, N, QStringLiteral("rut_fondo_p")},
        {31, 1, T, QStringLiteral("DV_RUT_FONDO_P")},
        {32, 30, T, QStringLiteral("NOMBRE_FONDO_P")},
        {62, 10, T, QStringLiteral("tipo_instrumento")},
        {72, 60, T, QStringLiteral("nemotecnico")},
        {132, 30, T, QStringLiteral("serie")},
        {162, 17, A, QStringLiteral("Unidades"), 4},
        {179, 5, A, QStringLiteral("PRESENCIA_BURSATIL"), 2},
        {184, 6, N, QStringLiteral("COD_ACTIVIDAD_ECONOMICA")},
        {190, 13, N, QStringLiteral("VALOR_COSTO")},
        {203, 13, N, QStringLiteral("VALOR_LIBRO")},
        {216, 13, N, QStringLiteral("Valor_Bolsa")},
        {229, 13, N, QStringLiteral("Valor_Mercado"), 0, IntegerPart},
        {242, 14, C, QStringLiteral("+0000000000000")},
        {256, 2, T, QStringLiteral("EFECTO_PATRIMONIO")},
        {258, 14, N, QStringLiteral("PROV_VOLUNTARIA"), 0, Signed},
        {272, 13, N, QStringLiteral("Valor_Final")},
        {285, 6, T, QStringLiteral("MONEDA")},
        {291, 1, T, QStringLiteral("AJUSTE_VALOR")},
        {292, 1, T, QStringLiteral("Prohibicion")},
        {293, 10, T, QStringLiteral("ACTIVO_MARGEN")},
        {303, 17, A, QStringLiteral("UNIDADES_EN_MARGEN"), 4},
        {320, 1, T, QStringLiteral("ACCION_PRESTAMO")},
        {321, 13, N, QStringLiteral("UNIDADES_EN_PRESTAMO")},
        {334, 5, T, QStringLiteral("ACTIVO_RESPALDA_FONDO")},
        {339, 30, T, QStringLiteral("nombre_del_fondo")},
        {369, 30, T, QStringLiteral("nombre_cartera")},
        {399, 3, T, QStringLiteral("Custodia_INV")},
        {402, 60, T, QStringLiteral("Descripcion_Custodia")},
        {462, 1, T, QStringLiteral("SUSCEPTIBLE_CUSTODIA")},
        {463, 2, T, QStringLiteral("RELACIONADO")},
        {465, 2, T, QStringLiteral("FILIAL_COLIGADA")},
        {467, 5, A, QStringLiteral("PARTICIPACION_PORCENTUAL"), 2},
        {472, 14, N, QStringLiteral("PATRIMONIO_FILIAL"), 0, Signed},
        {486, 14, N, QStringLiteral("RESULTADO_SOCIEDAD_FILIAL"), 0, Signed},
        {500, 15, T, QStringLiteral("clasificacion")},
        {515, 3, T, QStringLiteral("SIMULTANEA")},
        {518, 2, T, QStringLiteral("tsa")},
        {520, 5, T, QStringLiteral("COBERTURA")},
        {525, 6, T, QStringLiteral("METOD_CLASIF_VALORIZ_EEFF")},
        {531, 2, T, QStringLiteral("CRITERIO_VALORIZACION")},
        {533, 2, T, QStringLiteral("MODELO_VALORACION")},
        {535, 2, T, QStringLiteral("modelo_propio")},
        {537, 10, T, QStringLiteral("SUBYACENTE")},
        {547, 2, T, QStringLiteral("Tipo_Fondo")},
        {549, 2, T, QStringLiteral("SEGMENTO_FONDO")},
        {551, 2, T, QStringLiteral("TIPO_INMOBILIARIO")},
        {553, 12, N, QStringLiteral("CUOTAS_SUSCRITAS"), 0, Absolute},
        {565, 5, A, QStringLiteral("PORCENTAJE_PARTICIPACION"), 2},
        {570, 2, T, QStringLiteral("DESARROLLO_AVANCE")},
        {572, 1, T, QStringLiteral("TIPO_GESTION")},
    }};

const bool kRegistered = generator::registerLayouts({&kHeader, &kDetail, &kTrailer});

}  // namespace

const RecordLayout& b2HeaderLayout() { return kHeader; }
const RecordLayout& b2DetailLayout() { return kDetail; }
const RecordLayout& b2TrailerLayout() { return kTrailer; }

const QStringList& b2AsWrittenColumns() {
    static const QStringList columns{
        "tipo", "rut", "verificador_rut", "run", "verificador_run", "tipo_instrumento", "nemotecnico", "serie",
        "unidades", "pres_bursatil", "valor_costo", "valor_libro", "valor_bolsa", "valor_mercado", "DETERIORO",
        "provision_voluntaria", "valor_final", "ajuste_a_valor_economico", "prohibicion", "activo_en_margen",
        "unidades_en_margen", "accion_en_prestamo", "unidades_en_prestamo", "activo_respalda", "nombre_del_fondo",
        "nombre_cartera", "Custodia_Inv", "Nombre_Custodio", "Susceptible_de_Custodia", "Relacionado",
        "Clasificacion_de_Riesgo", "Simultanea", "METOD_CLASIF_VALORIZ_EEFF", "MODELO_VALORACION",
        "MODELO_PROPIO_DETERIORO", "FILIAL_COLIGADA", "CRITERIO_VALORIZACION", "COBERTURA",
        "PARTICIPACION_PORCENTUAL", "PATRIMONIO_FILIAL", "RESULTADO_SOCIEDAD_FILIAL", "UNIDAD_MONETARIA", "TIPO_FONDO",
        "RUT_FONDO_P", "DV_RUT_FONDO_P", "NOMBRE_FONDO_P", "COD_ACTIVIDAD_ECONOMICA", "EFECTO_PATRIMONIO",
        "SUBYACENTE", "SEGMENTO_FONDO", "TIPO_INMOBILIARIO", "CUOTAS_SUSCRITAS", "PORCENTAJE_PARTICIPACION",
        "DESARROLLO_AVANCE", "TIPO_GESTION"};
    return columns;
}

namespace {

// A number kept as text, as numberOfText reads it; a plain run of digits is read without Qt's
// general parser.
double wholeNumberOfText(const QString& text) {
    qint64 digits = 0;
    return core::ReadPlainDigits(QStringView(text).trimmed(), digits) ? static_cast<double>(digits)
                                                                      : generator::numberOfText(text);
}

// The values the record takes converted from the row, by the name its fields give them.
const char* const kConvertedNumbers[] = {"rut", "run", "rut_fondo_p"};
const char* const kConvertedTexts[] = {"tipo_instrumento", "nemotecnico",   "serie", "nombre_del_fondo",
                                       "nombre_cartera",   "clasificacion", "tsa",   "modelo_propio"};
enum ConvertedText {
    TipoInstrumento,
    Nemotecnico,
    Serie,
    NombreFondo,
    NombreCartera,
    Clasificacion,
    Tsa,
    ModeloPropio
};

}  // namespace

B2Detail::B2Detail(bool incluyeTsa) : incluyeTsa_(incluyeTsa), file_(kDetail) {
    // A converted value wins over a work column of the same name; a field fed by neither is missing.
    const auto indexOf = [](const auto& names, const QString& source) {
        for (size_t i = 0; i < std::size(names); ++i) {
            if (source == QLatin1String(names[i])) return static_cast<int>(i);
        }
        return -1;
    };
    const std::vector<core::WorkColumn>& columns = B2WorkRow::table().columns;
    for (size_t field = 0; field < kDetail.fields.size(); ++field) {
        const core::RecordField& f = kDetail.fields[field];
        if (f.kind == FieldKind::Constant || f.kind == FieldKind::Blanks)
            continue;
        if (const int i = indexOf(kConvertedNumbers, f.source); i >= 0) {
            fromNumbers_.push_back({field, static_cast<size_t>(i)});
        } else if (const int j = indexOf(kConvertedTexts, f.source); j >= 0) {
            fromTexts_.push_back({field, static_cast<size_t>(j)});
        } else {
            for (size_t c = 0; c < columns.size(); ++c) {
                if (f.source == QLatin1String(columns[c].name)) {
                    fromColumns_.push_back({field, c});
                    break;
                }
            }
        }
    }
    texts_[Tsa] = incluyeTsa_ ? QStringLiteral("SI") : QStringLiteral("NO");
}

bool B2Detail::SeenText::changed(const QString& text) {
    const qsizetype size = text.size();
    if (known_ && null_ == text.isNull() && text_.size() == size &&
        std::equal(text.constBegin(), text.constEnd(), text_.constBegin())) {
        return false;
    }
    known_ = true;
    null_ = text.isNull();
    text_.resize(size);
    std::copy_n(text.constData(), size, text_.data());
    return true;
}

void B2Detail::set(const B2WorkRow& row) {
    TDataModule_Comun& comun = DM_Comun();
    row_ = &row;
    // Each derivation has its own kept text, taken in this order on every row.
    SeenText* seen = seen_;
    const auto derive = [&](const QString& text, const auto& make) {
        const size_t at = static_cast<size_t>(seen - seen_);
        if ((seen++)->changed(text)) {
            make();
            changedSinceInsert_[at] = true;
        }
    };
    const auto limpio = [&](const QString& text, QString& into) {
        derive(text, [&] { into = comun.ValidaCaracteresCirculares(text); });
    };

    derive(row.RUT_TXT, [&] {
        numbers_[0] = comun.Str_Is_Num(row.RUT_TXT.str()) ? wholeNumberOfText(row.RUT_TXT.str()) : 0;
    });
    derive(row.RUN_TXT, [&] { numbers_[1] = wholeNumberOfText(row.RUN_TXT); });
    derive(row.RUT_FONDO_P, [&] { numbers_[2] = wholeNumberOfText(row.RUT_FONDO_P); });
    limpio(row.Instrumento_Equiv, texts_[TipoInstrumento]);
    limpio(row.Nemotecnico_Txt, texts_[Nemotecnico]);
    limpio(row.Serie, texts_[Serie]);
    limpio(row.DESCRIPCION_FONDO, texts_[NombreFondo]);
    limpio(row.NOMBRE_CARTERA, texts_[NombreCartera]);
    derive(row.CLASIFICACION_RIESGO, [&] {
        // A copy of its own, so that the row's buffer stays the reader's to write over in place.
        const QString& clasificacion = row.CLASIFICACION_RIESGO.str();
        texts_[Clasificacion] = clasificacion.trimmed().isEmpty()
                                    ? QStringLiteral("S/C")
                                    : QString(clasificacion.constData(), clasificacion.size());
        clasificacion_ = comun.ValidaCaracteresCirculares(texts_[Clasificacion]).left(15);
    });
    derive(row.MODELO_PROPIO_DETERIORO, [&] {
        const QString modelo = row.MODELO_PROPIO_DETERIORO.str().trimmed().toUpper();
        texts_[ModeloPropio] = modelo == QLatin1String("S") || modelo == QLatin1String("SI")
                                   ? QStringLiteral("SI")
                                   : QStringLiteral("NO");
    });
    limpio(row.Descripcion_Custodia, custodio_);
    limpio(row.SUSCEPTIBLE_CUSTODIA, susceptible_);
    limpio(row.RELACIONADO, relacionado_);
    limpio(row.SIMULTANEA, simultanea_);
    limpio(row.FILIAL_COLIGADA, filial_);
    Q_ASSERT(seen == std::end(seen_));

    row.columnValues(columns_);
    for (const auto& [field, column] : fromColumns_)
        file_[field] = columns_[column];
    for (const auto& [field, number] : fromNumbers_)
        file_[field] = core::FieldValue::ofNumber(numbers_[number]);
    for (const auto& [field, text] : fromTexts_)
        file_[field] = core::FieldValue::ofText(texts_[text]);
}

void B2Detail::insertAsWritten(generator::AsWrittenInsert& insert) {
    const B2WorkRow& row = *row_;
    int c = 0;
    const auto number = [&](double value) { insert.number(c++, value); };
    const auto text = [&](const QString& value) { insert.text(c++, value); };
    // A value derived from a text seen unchanged since the last insert is still bound there: the
    // insert keeps a value not bound again.
    const bool again = insertedInto_ == &insert;
    const auto seenNumber = [&](Seen k, double value) {
        if (!again || changedSinceInsert_[k])
            insert.number(c, value);
        ++c;
    };
    const auto seenText = [&](Seen k, const QString& value) {
        if (!again || changedSinceInsert_[k])
            insert.text(c, value);
        ++c;
    };
    // Mostly within its width already: bound as it stands, without a copy cut from it.
    const auto cut = [&](const QString& value, int width) {
        if (value.size() <= width) {
            insert.text(c++, value);
        } else {
            insert.text(c++, value.left(width));
        }
    };
    number(2.0);
    seenNumber(SeenRut, numbers_[0]);
    cut(row.DV_TXT, 1);
    seenNumber(SeenRun, numbers_[1]);
    cut(row.DV_RUN_TXT, 1);
    seenText(SeenInstrumento, row.Instrumento_Equiv);
    seenText(SeenNemotecnico, row.Nemotecnico_Txt);
    seenText(SeenSerie, row.Serie);
    number(row.Unidades);
    number(row.PRESENCIA_BURSATIL);
    number(row.VALOR_COSTO);
    number(row.VALOR_LIBRO);
    number(row.Valor_Bolsa);
    number(row.Valor_Mercado);
    number(0.0);
    number(row.PROV_VOLUNTARIA);
    number(row.Valor_Final);
    text(row.AJUSTE_VALOR);
    text(row.Prohibicion);
    text(row.ACTIVO_MARGEN);
    number(row.UNIDADES_EN_MARGEN);
    text(row.ACCION_PRESTAMO);
    number(row.UNIDADES_EN_PRESTAMO);
    cut(row.ACTIVO_RESPALDA_FONDO, 5);
    seenText(SeenNombreFondo, row.DESCRIPCION_FONDO);
    seenText(SeenNombreCartera, row.NOMBRE_CARTERA);
    text(row.Custodia_INV);
    seenText(SeenCustodio, custodio_);
    seenText(SeenSusceptible, susceptible_);
    seenText(SeenRelacionado, relacionado_);
    seenText(SeenClasificacion, clasificacion_);
    seenText(SeenSimultanea, simultanea_);
    cut(row.METOD_CLASIF_VALORIZ_EEFF, 6);
    cut(row.MODELO_VALORACION, 2);
    seenText(SeenModeloPropio, texts_[ModeloPropio]);
    seenText(SeenFilial, filial_);
    cut(row.CRITERIO_VALORIZACION, 2);
    cut(row.COBERTURA, 5);
    number(row.PARTICIPACION_PORCENTUAL);
    number(row.PATRIMONIO_FILIAL);
    number(row.RESULTADO_SOCIEDAD_FILIAL);
    cut(row.MONEDA, 6);
    cut(row.Tipo_Fondo, 2);
    seenNumber(SeenRutFondo, numbers_[2]);
    cut(row.DV_RUT_FONDO_P, 1);
    cut(row.NOMBRE_FONDO_P, 30);
    number(row.COD_ACTIVIDAD_ECONOMICA);
    cut(row.EFECTO_PATRIMONIO, 2);
    cut(row.SUBYACENTE, 10);
    cut(row.SEGMENTO_FONDO, 2);
    cut(row.TIPO_INMOBILIARIO, 2);
    number(row.CUOTAS_SUSCRITAS);
    number(row.PORCENTAJE_PARTICIPACION);
    cut(row.DESARROLLO_AVANCE, 2);
    cut(row.TIPO_GESTION, 1);
    insert.exec();
    insertedInto_ = &insert;
    std::fill(std::begin(changedSinceInsert_), std::end(changedSinceInsert_), false);
}

}  // namespace circular1835
