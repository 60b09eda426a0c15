// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b2/registers/TFrmCargaValores_B2.h"

#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "circular1835/b2/registers/DM_Ayuda_Nemotecnicos_RVari.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "reports/export/TemplateFile.h"
#include "session/DM_Variables_Menu.h"
#include "session/lookups/DM_Carteras.h"
#include "session/lookups/DM_Codigos_generales.h"
#include "session/tools/ValRut.h"

namespace circular1835 {

namespace {

enum class Kind { Text, Number, Code };

// A field of the file in its order: its template header, the work-table column it is stored in
// (cut to width when one is given), its kind and, for a checked field, the start of its error row's
// location; a code's list.
struct FileField {
    const char* header;
    const char* column;
    Kind kind;
    int width = 0;
    const char* location = nullptr;
    const char* list = nullptr;
};

// Fields 1, 2, 5, 31 and 49-50 have checks of their own (portfolio, date, ticker, RUN, fund RUT).
const FileField kFields[] = {
    {"CARTERA", "CARTERA", Kind::Text, 10},
    {"FEC.PROCESO", "FECHA_PROCESO", Kind::Text},
    {"INSTRUMENTO", "INSTRUMENTO", Kind::Text, 10},
    {"INSTRUMENTO EQUIV", "INSTRUMENTO_EQUIV", Kind::Text, 10},
    {"NEMOTECNICO", "NEMOTECNICO", Kind::Text, 30},
    {"SERIE", "SERIE", Kind::Text, 30},
    {"RUT", "RUT_TXT", Kind::Text, 9},
    {"D.V. RUT", "DV_TXT", Kind::Text, 1},
    {"UNIDADES", "UNIDADES", Kind::Number, 0, "Lectura Unidades ( Línea "},
    {"PRESENCIA", "PRESENCIA_BURSATIL", Kind::Number, 0, "Lectura Presencia ( Línea "},
    {"VALOR COSTO", "VALOR_COSTO", Kind::Number, 0, "Lectura Valor Costo ( Línea "},
    {"VALOR LIBRO", "VALOR_LIBRO", Kind::Number, 0, "Lectura Valor Libro ( Línea "},
    {"VALOR BOLSA", "VALOR_BOLSA", Kind::Number, 0, "Lectura Valor BOlsa ( Línea "},
    // The provision goes where the read step and the file keep it.
    {"PROVISION", "DETERIORO", Kind::Number, 0, "Lectura Provision ( Línea "},
    {"PROVISION VOLUNTARIA", "PROV_VOLUNTARIA", Kind::Number, 0, "Lectura Provision Voluntaria ( Línea "},
    {"VALOR FINAL", "VALOR_FINAL", Kind::Number, 0, "Lectura Valor Final ( Línea "},
    {"PRECIO MERCADO", "PRECIO_MDO", Kind::Number, 0, "Lectura Precio Mercado ( Línea "},
    {"VALOR MERCADO", "VALOR_MERCADO", Kind::Number, 0, "Lectura Valor Mercado ( Línea "},
    {"AJUSTE", "AJUSTE_VALOR", Kind::Text, 1},
    {"PROHIBICION", "PROHIBICION", Kind::Text, 1},
    {"ACTIVO MARGEN", "ACTIVO_MARGEN", Kind::Text, 1},
    {"ACCION PRESTAMO", "ACCION_PRESTAMO", Kind::Text, 1},
    {"TIPO FONDO", "TIPO_FONDO", Kind::Text, 5},
    {"DESCRIPCION FONDO", "DESCRIPCION_FONDO", Kind::Text, 30},
    {"NOMBRE CARTERA", "NOMBRE_CARTERA", Kind::Text, 30},
    {"PAIS", "PAIS", Kind::Text, 10},
    {"MONEDA", "MONEDA", Kind::Text, 15},
    {"CUSTODIA", "CUSTODIA", Kind::Text, 10},
    {"CUSTODIA INV", "CUSTODIA_INV", Kind::Text, 3},
    {"DESCRIPCION CUSTODIA", "DESCRIPCION_CUSTODIA", Kind::Text, 60},
    {"RUN", "RUN_TXT", Kind::Text, 9},
    {"D.V. RUN", "DV_RUN_TXT", Kind::Text, 1},
    {"UNIDADES EN MARGEN", "UNIDADES_EN_MARGEN", Kind::Number, 0, "Lectura Unidades Margen ( Línea "},
    {"UNIDADES EN PRESTAMO", "UNIDADES_EN_PRESTAMO", Kind::Number, 0, "Lectura Unidades Prestamo ( Línea "},
    {"SUSCEPTIBLE CUSTODIA", "SUSCEPTIBLE_CUSTODIA", Kind::Text, 1},
    {"RELACIONADO", "RELACIONADO", Kind::Text, 2},
    {"CLASIFICACION RIESGO", "CLASIFICACION_RIESGO", Kind::Text, 15},
    {"SIMULTANEA", "SIMULTANEA", Kind::Text, 3},
    {"METODO VALORIZACION", "METOD_CLASIF_VALORIZ_EEFF", Kind::Text, 6},
    {"MODELO VALORACION", "MODELO_VALORACION", Kind::Text, 4},
    {"MODELO PROPIO DETERIORO", "MODELO_PROPIO_DETERIORO", Kind::Text, 2},
    {"FILIAL COLIGADA", "FILIAL_COLIGADA", Kind::Text, 2},
    {"CRITERIO VALORIZACION", "CRITERIO_VALORIZACION", Kind::Text, 5},
    {"COBERTURA", "COBERTURA", Kind::Text, 5},
    {"PARTICIPACION PORCENTUAL", "PARTICIPACION_PORCENTUAL", Kind::Number, 0, "Lectura Participacion Porcentual ( Línea "},
    {"PATRIMONIO FILIAL", "PATRIMONIO_FILIAL", Kind::Number, 0, "Lectura Patrimonio Filial ( Línea "},
    {"RESULTADO SOCIEDAD FILIAL", "RESULTADO_SOCIEDAD_FILIAL", Kind::Number, 0, "Lectura Resultado Sociedad Filial ( Línea "},
    {"ACTIVO RESPALDA FONDO", "ACTIVO_RESPALDA_FONDO", Kind::Text, 5},
    {"RUT_FONDO_P", "RUT_FONDO_P", Kind::Text, 9},
    {"D.V. RUT_FONDO_P", "DV_RUT_FONDO_P", Kind::Text, 1},
    {"NOMBRE FONDO P", "NOMBRE_FONDO_P", Kind::Text, 30},
    {"CODIGO ACTIVIDAD ECONOMICA", "COD_ACTIVIDAD_ECONOMICA", Kind::Number, 0, "Lectura Codigo Actividad Economica ( Línea "},
    {"EFECTO PATRIMONIO", "EFECTO_PATRIMONIO", Kind::Code, 2, "Lectura Codigo Efecto Patrimonio ( Línea ", "SIONO2"},
    {"SUBYACENTE", "SUBYACENTE", Kind::Text, 10},
    {"SEGMENTO FONDO", "SEGMENTO_FONDO", Kind::Code, 2, "Lectura Codigo Segmento Fondo ( Línea ", "SEGFONDO"},
    {"TIPO INMOBILIARIO", "TIPO_INMOBILIARIO", Kind::Code, 2, "Lectura Codigo Tipo Inmobiliario ( Línea ", "TIPINMOBI"},
    {"CUOTAS SUSCRITAS", "CUOTAS_SUSCRITAS", Kind::Number, 0, "Lectura Cuotas Suscritas ( Línea "},
    {"PORCENTAJE PARTICIPACION", "PORCENTAJE_PARTICIPACION", Kind::Number, 0, "Lectura Porcentaje Participacion ( Línea "},
    {"DESARROLLO AVANCE", "DESARROLLO_AVANCE", Kind::Code, 2, "Lectura Codigo Desarrollo Avance ( Línea ", "DESAVANCE"},
    {"TIPO_GESTION", "TIPO_GESTION", Kind::Code, 1, "Lectura Codigo Tipo Gestion ( Línea ", "TIPGESTION"},
};
constexpr int kFecha = 1, kNemotecnico = 4, kRun = 30, kRutFondo = 48;

const QString kDatosB2 = QStringLiteral(" Datos Incorrectos Valores de B2 ");

// A code of the list whose description is not blank.
bool listed(const char* list, const QString& code) {
    QString descripcion;
    bool found = false;
    DM_Codigos_generales().Leer_Codigo_General(QString::fromLatin1(list), code, descripcion, found);
    return found && !descripcion.trimmed().isEmpty();
}

}  // namespace

TFrmCargaValores_B2::TFrmCargaValores_B2(QWidget* parent)
    : FileLoadWindow(QStringLiteral("Carga de Archivo B2"), parent, 80, Forms::SeparatedOnly) {
    setObjectName(QStringLiteral("FrmCargaValores_B2"));
    nameControls("BitBtn1", "", "BtnTXT", "", "TransparentButton1");
    useModuleErrors(QStringLiteral("ERRORES EN LECTURA DE ARCHIVO B2 (1835)"));
    FilenameEdit1->setText(QStringLiteral("*.*"));
}

QStringList TFrmCargaValores_B2::separatedTemplate(const QString& separator) const {
    // Every field has its column, the fund's check digit too, so that the sample line loads as
    // written.
    QStringList headers;
    for (const FileField& f : kFields) headers << QString::fromUtf8(f.header);
    const QStringList sample{
        QStringLiteral("VIDA01"), QStringLiteral("28062024"), QStringLiteral("ACC"), QStringLiteral("ACC"),
        QStringLiteral("SQM-B"), QString(), QStringLiteral("093007000"), QStringLiteral("9"), QStringLiteral("10000"),
        QStringLiteral("0"), QStringLiteral("17503000"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
        QStringLiteral("0"), QStringLiteral("18935"), QStringLiteral("0"), QStringLiteral("18935"), QString(),
        QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("GRAL"),
        QStringLiteral("NO APLICA"), QStringLiteral("NO APLICA"), QStringLiteral("CL"), QStringLiteral("$$"),
        QStringLiteral("DCV"), QStringLiteral("DCV"), QStringLiteral("DEPOSITO CENTRAL DE VALORES"),
        QStringLiteral("0"), QString(), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("S"),
        QStringLiteral("NR"), QStringLiteral("AA"), QStringLiteral("NO"), QStringLiteral("VR"), QStringLiteral("MP"),
        QStringLiteral("NO"), QStringLiteral("NA"), QStringLiteral("VR"), QString(), QStringLiteral("0"),
        QStringLiteral("0"), QStringLiteral("0"), QString(), QStringLiteral("1234567"), QStringLiteral("4"), QStringLiteral("FONDO"),
        QStringLiteral("0"), QStringLiteral("SI"), QStringLiteral("RF"), QStringLiteral("DE"), QStringLiteral("RE"),
        QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("TE"), QStringLiteral("A")};
    return {headers.join(separator), sample.join(separator)};
}

void TFrmCargaValores_B2::loadLine(const Line& line) {
    const QStringList& f = line.fields;
    const auto field = [&](int i) { return f.value(i).trimmed(); };
    const auto at = [&](const char* prefix) { return QString::fromUtf8(prefix) + QString::number(line.number) + QLatin1Char(')'); };
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;

    const QString cartera = field(0);
    QString descripcion, cliente, monedaCartera, prorrateo;
    bool found = false;
    DM_Carteras().Leer_Cartera(empresa, cartera, descripcion, cliente, monedaCartera, prorrateo, found);
    if (!found) return addModuleError(at("Lectura Cartera ( Línea "), QStringLiteral(" Datos Incorrectos de Cartera "));
    const TDateTime fecha = reports::fileDate(field(kFecha), false);
    if (fecha == core::kNullDate || field(kFecha).size() != 8)
        return addModuleError(at("Lectura Fecha Proceso ( Línea "), QStringLiteral(" Datos Incorrectos de Fecha Proceso "));
    const QString nemotecnico = field(kNemotecnico);
    QString nombre;
    dmAyuda_Nemotecnicos_RVari().Leer_Nemotecnico_RVari(QString(), nemotecnico, nombre, fecha, found);
    if (!found)
        return addModuleError(at("Lectura Nemotecnico ( Línea "),
                              QStringLiteral(" Nemotecnico ") + nemotecnico + QStringLiteral(" No existe "));

    std::vector<std::optional<double>> numbers(std::size(kFields));
    for (int i = 0; i < static_cast<int>(std::size(kFields)); ++i) {
        const FileField& d = kFields[i];
        if (i == kRun && field(i).isEmpty()) return addModuleError(at("Lectura RUN Fondo ( Línea "), kDatosB2);
        if (i == kRutFondo) {
            TValRut rut;
            rut.DCaption = field(kRutFondo) + QLatin1Char('-') + field(kRutFondo + 1);
            if (!rut.Execute()) return addModuleError(at("Lectura Rut Fondo P ( Línea "), kDatosB2);
        }
        if (d.kind == Kind::Number) {
            double value = 0;
            if (!reports::fileAmount(field(i), value)) return addModuleError(at(d.location), kDatosB2);
            numbers[i] = value;
        } else if (d.kind == Kind::Code && !listed(d.list, field(i))) {
            return addModuleError(at(d.location), kDatosB2);
        }
    }

    writeRow([&](core::Database& db) {
        core::Query del = db.query();
        del.prepare(QStringLiteral("DELETE FROM YQ_SUP_1835_B2 WHERE Empresa = :empresa AND Cartera = :cartera"
                                   " AND Fecha_Proceso = :fecha AND Instrumento = :instrumento AND Nemotecnico = :nemotecnico"));
        del.bind(QStringLiteral(":empresa"), empresa);
        del.bind(QStringLiteral(":cartera"), cartera);
        del.bindDate(QStringLiteral(":fecha"), fecha);
        del.bind(QStringLiteral(":instrumento"), field(2));
        del.bind(QStringLiteral(":nemotecnico"), nemotecnico);
        del.exec();
        QStringList columns{QStringLiteral("EMPRESA"), QStringLiteral("NEMOTECNICO_TXT")};
        QStringList marks{QStringLiteral(":empresa"), QStringLiteral(":txt")};
        for (int i = 0; i < static_cast<int>(std::size(kFields)); ++i) {
            columns << QString::fromLatin1(kFields[i].column);
            marks << QStringLiteral(":f%1").arg(i);
        }
        core::Query ins = db.query();
        ins.prepare(QStringLiteral("INSERT INTO YQ_SUP_1835_B2 (%1) VALUES (%2)")
                        .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
        ins.bind(QStringLiteral(":empresa"), empresa);
        ins.bind(QStringLiteral(":txt"), nemotecnico);
        for (int i = 0; i < static_cast<int>(std::size(kFields)); ++i) {
            const QString mark = QStringLiteral(":f%1").arg(i);
            if (i == kFecha) {
                ins.bindDate(mark, fecha);
            } else if (numbers[i]) {
                ins.bind(mark, *numbers[i]);
            } else {
                ins.bind(mark, kFields[i].width > 0 ? field(i).left(kFields[i].width) : field(i));
            }
        }
        ins.exec();
    });
}

}  // namespace circular1835
