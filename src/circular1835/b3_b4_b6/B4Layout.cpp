// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b3_b4_b6/B4Layout.h"

#include <cmath>

#include "generator/GeneratorFile.h"
#include "generator/LayoutShorthand.h"

namespace circular1835 {

namespace {

using namespace generator::layout;

const RecordLayout kHeader = generator::headerLayout(QStringLiteral("B4 encabezado"), kB4RecordLength);
const RecordLayout kTrailer = generator::trailerLayout(QStringLiteral("B4 término"), kB4RecordLength);

// pos, width, kind, value (a work-table column, or the name of a derived value), decimals, rules
const RecordLayout kDetail{
    QStringLiteral("B4 detalle"),
    kB4RecordLength,
    {
        {1, 1, C, QStringLiteral("2")},
        {2, 11, T, QStringLiteral("Rol")},
        {13, 12, T, QStringLiteral("descripcion_del_inmueble")},
        {25, 2, T, QStringLiteral("DESARROLLO_AVANCE")},
        {27, 1, T, QStringLiteral("TIPO_GESTION")},
        {28, 2, T, QStringLiteral("Tipo_Inmueble")},
        {30, 2, T, QStringLiteral("Destino")},
        {32, 1, T, QStringLiteral("Uso")},
        // Rounded to four places first, then its first two decimals.
        {33, 5, A, QStringLiteral("porcentaje_uso_propio"), 2, rule::TruncatedDecimals},
        {38, 10, T, QStringLiteral("Tipo_Instrumento_txt")},
        {48, 30, T, QStringLiteral("codigo_nemotecnico")},
        {78, 60, T, QStringLiteral("arrendatario")},
        {138, 2, T, QStringLiteral("Relacion")},
        {140, 3, N, QStringLiteral("SALDO_PLAZO_ARRIENDO")},
        {143, 6, A, QStringLiteral("MONTO_ARRIENDO"), 2},
        {149, 40, T, QStringLiteral("Ubicacion")},
        {189, 3, T, QStringLiteral("Comuna")},
        {192, 30, T, QStringLiteral("Ciudad")},
        {222, 8, D, QStringLiteral("Fecha_de_Compra")},
        {230, 1, T, QStringLiteral("Compra_Entidad_Rel")},
        {231, 11, N, QStringLiteral("Costo_Actualizado")},
        {242, 11, N, QStringLiteral("Depreciacion_Acumu")},
        {253, 4, N, QStringLiteral("PLAZO_VIDA_UTIL")},
        {257, 11, N, QStringLiteral("Valor_Contable")},
        {268, 11, N, QStringLiteral("tasacion_1")},
        {279, 11, N, QStringLiteral("tasacion_2")},
        {290, 40, T, QStringLiteral("Nombre_Tasador_1")},
        {330, 40, T, QStringLiteral("Nombre_Tasador_2")},
        {370, 8, D, QStringLiteral("Fecha_Tasacion_1"), 0, rule::ZeroDateAsZeros},
        {378, 8, D, QStringLiteral("Fecha_Tasacion_2"), 0, rule::ZeroDateAsZeros},
        {386, 7, N, QStringLiteral("TOTAL_M2_TERRENO")},
        {393, 7, N, QStringLiteral("TOTAL_M2_CONSTRUCCION")},
        {400, 6, A, QStringLiteral("VALOR_TASACION_TERRENO_M2"), 2},
        {406, 6, A, QStringLiteral("VALOR_TASACION_CONSTRU_M2"), 2},
        {412, 11, N, QStringLiteral("Provision"), 0, rule::Absolute},
        {423, 12, N, QStringLiteral("Valor_Final")},
        {435, 4, A, QStringLiteral("Copropietaria"), 2},
        {439, 1, T, QStringLiteral("Prohibicion_Gravamen")},
        {440, 5, T, QStringLiteral("Tipo_fondo")},
        {445, 30, T, QStringLiteral("descripcion_fondo")},
        {475, 30, T, QStringLiteral("nombre_cartera")},
        {505, 2, T, QStringLiteral("TSA")},
    }};

const bool kRegistered = [] {
    core::registerLayout(&kHeader);
    core::registerLayout(&kDetail);
    core::registerLayout(&kTrailer);
    return true;
}();

// Half away from zero.
double rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

}  // namespace

const RecordLayout& b4HeaderLayout() { return kHeader; }
const RecordLayout& b4DetailLayout() { return kDetail; }
const RecordLayout& b4TrailerLayout() { return kTrailer; }

const QStringList& b4AsWrittenColumns() {
    static const QStringList columns{
        "tipo", "rol", "descripcion_del_inmueble", "tipo_de_inmueble", "destino", "uso", "porcentaje_uso_propio",
        "tipo_de_instrumento", "codigo_nemotecnico", "arrendatario", "relacion", "ubicacion", "comuna", "ciudad",
        "fecha_de_compra", "Compra_Entidad_Rel", "costo_actualizado", "depreciacion_acumulada", "valor_contable",
        "tasacion_1", "tasacion_2", "nombre_del_tasador_1", "nombre_del_tasador_2", "fecha_tasacion_1",
        "fecha_tasacion_2", "provision", "valor_final", "copropietaria", "prohibicion_o_gravamen", "activo_respalda",
        "nombre_del_fondo", "nombre_cartera", "TSA", "SALDO_PLAZO_ARRIENDO", "MONTO_ARRIENDO", "PLAZO_VIDA_UTIL",
        "TOTAL_M2_TERRENO", "TOTAL_M2_CONSTRUCCION", "VALOR_TASACION_TERRENO_M2", "VALOR_TASACION_CONSTRU_M2",
        "DESARROLLO_AVANCE", "TIPO_GESTION"};
    return columns;
}

B4Detail b4Detail(const B4WorkRow& row, bool tasacionesEnUnidades) {
    B4Detail d;
    row.recordValues(d.file);
    // An empty flag adds nothing: the flags after it move left.
    const QString descripcion = (row.Local_b4.str() + row.Oficina.str() + row.Bodega.str() + row.Estacionamiento.str() +
                                 row.Terreno.str() + row.Casa.str() + row.Edificio.str() + row.Piso_Completo.str() +
                                 row.Piso_InCompleto.str() + row.Departamento.str() + row.Obra_en_Construcci.str() +
                                 row.Otros.str())
                                    .left(12);
    const bool mixto = row.Uso == u"M";
    const QString nemotecnico = row.Uso == u"L" ? row.Nemotecnico_txt.str() : QString();
    const QString arrendatario = row.Uso == u"P" ? QString() : row.Arrendatario.str();
    const auto tasacion = [&](double t) { return rounded(tasacionesEnUnidades ? t : t / 1000, 0); };
    d.file.insert(QStringLiteral("descripcion_del_inmueble"), descripcion);
    d.file.insert(QStringLiteral("porcentaje_uso_propio"), mixto ? rounded(row.Porcen_Uso_Propio, 4) : 0.0);
    d.file.insert(QStringLiteral("codigo_nemotecnico"), nemotecnico);
    d.file.insert(QStringLiteral("arrendatario"), arrendatario);
    d.file.insert(QStringLiteral("tasacion_1"), tasacion(row.Tasacion_1));
    d.file.insert(QStringLiteral("tasacion_2"), tasacion(row.Tasacion_2));

    const QVariant values[] = {
        2.0,
        row.Rol.str().left(11),
        descripcion,
        row.Tipo_Inmueble.str(),
        row.Destino.str(),
        row.Uso.str(),
        row.Porcen_Uso_Propio,
        row.Tipo_Instrumento_txt.str(),
        nemotecnico.left(25),
        arrendatario,
        row.Relacion.str(),
        row.Ubicacion.str(),
        row.Comuna.str(),
        row.Ciudad.str(),
        row.Fecha_de_Compra,
        row.Compra_Entidad_Rel.str(),
        row.Costo_Actualizado,
        row.Depreciacion_Acumu,
        row.Valor_Contable,
        tasacion(row.Tasacion_1),
        tasacion(row.Tasacion_2),
        row.Nombre_Tasador_1.str(),
        row.Nombre_Tasador_2.str(),
        row.Fecha_Tasacion_1,
        row.Fecha_Tasacion_2,
        row.Provision,
        row.Valor_Final,
        row.Copropietaria,
        row.Prohibicion_Gravamen.str(),
        row.Tipo_fondo.str(),
        row.descripcion_fondo.str(),
        row.nombre_cartera.str(),
        row.TSA.str(),
        rounded(row.SALDO_PLAZO_ARRIENDO, 0),
        row.MONTO_ARRIENDO,
        row.PLAZO_VIDA_UTIL,
        row.TOTAL_M2_TERRENO,
        row.TOTAL_M2_CONSTRUCCION,
        row.VALOR_TASACION_TERRENO_M2,
        row.VALOR_TASACION_CONSTRU_M2,
        row.DESARROLLO_AVANCE.str(),
        row.TIPO_GESTION.str(),
    };
    const QStringList& columns = b4AsWrittenColumns();
    for (int i = 0; i < columns.size(); ++i) d.asWritten.insert(columns[i], values[i]);
    return d;
}

}  // namespace circular1835
