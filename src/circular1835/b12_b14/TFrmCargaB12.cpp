#include "circular1835/b12_b14/TFrmCargaB12.h"

#include <QPushButton>
#include <optional>

#include "circular1835/b12_b14/B12WorkRow.h"
#include "circular1835/b12_b14/LoadFieldReading.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "reports/export/TemplateFile.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Carteras.h"

namespace circular1835 {

namespace {

using loads::atLine;

enum class Read { Date, Text, Clean, Number, Amount, AsWritten };

// A field of the file in its order: the work table's column and the template's heading (the column
// when null), how it is read, the errors of a blank, of a value that is no date or number ("%1" the
// value) and of a zero, whether a zero only warns, the warning of a text longer than its field (or
// of another length when exact), the characters stored (0: as read) and the template's sample.
struct LoadField {
    const char* column;
    const char* heading;
    Read read;
    const char* blank = nullptr;
    const char* bad = nullptr;
    const char* zero = nullptr;
    bool zeroWarns = false;
    const char* label = nullptr;
    int width = 0;
    bool exact = false;
    int cut = 0;
    const char* sample = "";
};

constexpr int kFieldCount = 79;
constexpr int kFecha = 0, kCodigo = 1, kCartera = 4, kPensionado = 15, kDescuento = 16, kTipoPrestamo = 18;

const LoadField kFields[kFieldCount] = {
    {"FECHA_PROCESO", nullptr, Read::Date, nullptr,
     "Fecha de Proceso Erronea %1, Linea de archivo: ", nullptr, false, nullptr, 0, false, 0, "31/01/2024"},
    {"CODIGO_PRESTAMO", nullptr, Read::Text, "Codigo de Prestamo No puede ser Blanco, Linea de archivo: ",
     nullptr, nullptr, false, nullptr, 0, false, 0, "202400001"},
    {"FECHA_PRESTAMO", nullptr, Read::Date, nullptr,
     "Fecha de Otorgamiento Prestamo Erronea %1, Linea de archivo: ", nullptr, false, nullptr, 0, false, 0,
     "15/01/2024"},
    {"FECHA_VENCIMIENTO", nullptr, Read::Date, nullptr,
     "Fecha de Vencimiento Prestamo Erronea %1, Linea de archivo: ", nullptr, false, nullptr, 0, false, 0,
     "15/01/2026"},
    {"CARTERA", nullptr, Read::Text, nullptr, nullptr, nullptr, false, nullptr, 0, false, 10, "VIDA"},
    {"TIPO_DEUDOR", nullptr, Read::Text, "Tipo de Deudor No puede ser Blanco, Linea de archivo: ", nullptr,
     nullptr, false, "Tipo de Deudor", 1, true, 1, "N"},
    {"CODIGO_ACTIVIDAD_ECONOMICA", nullptr, Read::Number, nullptr,
     "Codigo de Actividad Economica no es Numerico %1, Linea de archivo: ", nullptr, false, nullptr, 0, false,
     0, "303030"},
    {"PRESTAMOS_TRABAJADORES", nullptr, Read::Text,
     "Codigo Prestamo Trabajadores No puede ser Blanco, Linea de archivo: ", nullptr, nullptr, false,
     "Codigo Prestamo Trabajador", 2, true, 2, "SI"},
    {"CLASE_DEUDOR", nullptr, Read::Text, "Codigo Clase deudor No puede ser Blanco, Linea de archivo: ",
     nullptr, nullptr, false, "Codigo Clase Deudor", 1, true, 1, "1"},
    {"RUT_DEUDOR", nullptr, Read::Number, nullptr, "Rut Deudor no es Numerico, Linea de archivo: ", nullptr,
     false, nullptr, 0, false, 0, "9999999"},
    {"VER_DEUDOR", nullptr, Read::Text, "Digito Verificador No puede ser Blanco, Linea de archivo: ", nullptr,
     nullptr, false, "Digito Verificador", 1, false, 1, "K"},
    {"RAZON_SOCIAL_DEUDOR", nullptr, Read::Clean, nullptr, nullptr, nullptr, false, "Razon Social", 100,
     false, 100, "JUAN PEREZ SOTO"},
    {"NOMBRE_DEUDOR", nullptr, Read::Clean, "Nombre Deudor No puede ser Blanco, Linea de archivo: ", nullptr,
     nullptr, false, nullptr, 0, false, 80, "JUAN"},
    {"PRIMER_APELLIDO_DEUDOR", nullptr, Read::Clean, nullptr, nullptr, nullptr, false, nullptr, 0, false, 20,
     "PEREZ"},
    {"SEGUNDO_APELLIDO_DEUDOR", nullptr, Read::Clean, nullptr, nullptr, nullptr, false, nullptr, 0, false, 20,
     "SOTO"},
    {"PENSIONADO", "PENSIONADO ", Read::Clean, "Codigo Pensionado No puede ser Blanco, Linea de archivo: ",
     nullptr, nullptr, false, "Codigo Pensionado", 1, true, 1, "S "},
    {"DESCUENTO_PENSION", nullptr, Read::Text, nullptr, nullptr, nullptr, false, "Codigo Descuento Pension",
     1, false, 1, "S"},
    {"MONTO_PENSION", nullptr, Read::Amount, nullptr,
     "Monto Pension no es Numerico, Linea de archivo: ", nullptr, false, nullptr, 0, false, 0, "1000000"},
    {"TIPO_PRESTAMO", nullptr, Read::Text, "Codigo Tipo Prestamo No puede ser Blanco, Linea de archivo: ",
     nullptr, nullptr, false, "Codigo Tipo Prestamo", 2, false, 2, "01"},
    {"MONTO_ASEGURADO", nullptr, Read::Amount, nullptr,
     "Monto Asegurado no es Numerico, Linea de archivo: ", nullptr, false, nullptr, 0, false, 0, "2000000  "},
    {"PRESTAMO_REPRESENTATIVO", nullptr, Read::Text,
     "Codigo Prestamo Representativo No puede ser Blanco, Linea de archivo: ", nullptr, nullptr, false,
     "Codigo Prestamo Representativo", 1, false, 1, "R"},
    {"ORIGEN_PRESTAMO", nullptr, Read::Text, "Codigo Origen Prestamo No puede ser Blanco, Linea de archivo: ",
     nullptr, nullptr, false, "Codigo Origen Prestamo", 1, false, 1, "N"},
    {"FECHA_ORIGINA_RENEGO_ANT", "FECHA_ORIGINACION_O_RENEGOCIACION_ANTERIOR", Read::AsWritten, nullptr,
     nullptr, nullptr, false, nullptr, 0, false, 10, "0"},
    {"CODIGO_RENEGOCIADO_MAYOR", nullptr, Read::Number, nullptr,
     "Codigo Renegociacion Mayor no es Numerico, Linea de archivo: ", nullptr, false, nullptr, 0, false, 0,
     "0"},
    {"CODIGO_RENEGOCIADO_2_ORDEN", "CODIGO_RENEGOCIADO_SEGUNDO_ORDEN", Read::Number, nullptr,
     "Codigo Renegociacion Segundo Orden no es Numerico, Linea de archivo: ", nullptr, false, nullptr, 0,
     false, 0, "0"},
    {"CODIGO_RENEGOCIADO_3_ORDEN", "CODIGO_RENEGOCIADO_TERCER_ORDEN", Read::Number, nullptr,
     "Codigo Renegociacion Tercer Orden no es Numerico, Linea de archivo: ", nullptr, false, nullptr, 0,
     false, 0, "0"},
    {"RUT_VENDEDORA_PRESTAMO", nullptr, Read::Number, nullptr,
     "Codigo Rut Vendedora Prestamo no es Numerico, Linea de archivo: ", nullptr, false, nullptr, 0, false, 0,
     "9999999"},
    {"VER_VENDEDORA_PRESTAMO", nullptr, Read::Text, nullptr, nullptr, nullptr, false, nullptr, 0, false, 1,
     "K"},
    {"CATEGORIA_RIESGO_VENDEDOR", nullptr, Read::Text, nullptr, nullptr, nullptr, false, nullptr, 0, false, 3,
     "20"},
    {"PORCENTAJE_PROVISION_VENDEDOR", nullptr, Read::Amount, nullptr,
     "Codigo Porcentaje Provision Vendedor no es Numerico, Linea de archivo: ", nullptr, false, nullptr, 0,
     false, 0, "2.2"},
    {"CATEGORIA_RIESGO_ADQUIRIDO", nullptr, Read::Text, nullptr, nullptr, nullptr, false,
     "Codigo categoria Riesgo Adquirido", 2, false, 2, "10"},
    {"PORCENTAJE_PROVISION_ADQUIRIDO", nullptr, Read::Amount, nullptr,
     "Codigo Porcentaje Provision Adquirido no es Numerico, Linea de archivo: ", nullptr, false, nullptr, 0,
     false, 0, "10.5"},
    {"CATEGORIA_RIESGO_OTORGADO", nullptr, Read::Text, nullptr, nullptr, nullptr, false,
     "Codigo categoria Riesgo Otorgado", 3, false, 3, "2"},
    {"PORCENTAJE_PROVISION_OTORGADO", nullptr, Read::Amount, nullptr,
     "Codigo Porcentaje Provision Otorgado no es Numerico, Linea de archivo: ", nullptr, false, nullptr, 0,
     false, 0, "2.5"},
    {"VENDEDORA_RELACIONADA", nullptr, Read::Text, nullptr, nullptr, nullptr, false, nullptr, 0, false, 1,
     "R"},
    {"CODIGO_PRESTAMO_ADQUIRIDO", nullptr, Read::Text, nullptr, nullptr, nullptr, false,
     "Codigo Prestamo Adquirido", 15, false, 15, "202400001"},
    {"UNIDAD_REAJUSTE", nullptr, Read::Text, "Codigo Unidad Reajuste no puede ser blanco, Linea de archivo: ",
     nullptr, nullptr, false, "Codigo Unidad de Reajuste", 6, false, 6, "UF"},
    {"CUOTAS_IMPAGAS_UM", "CUOTAS_ IMPAGAS (UM)", Read::Amount, nullptr,
     "Codigo Cuotas Impagas UM no es Numerico, Linea de archivo: ", nullptr, false, nullptr, 0, false, 0,
     "0"},
    {"CUOTAS_IMPAGAS_MC", "CUOTAS_ IMPAGAS (MC)", Read::Amount, nullptr,
     "Codigo Cuotas Impagas MC no es Numerico, Linea de archivo: ", nullptr, false, nullptr, 0, false, 0,
     "0"},
    {"SALDO_INSOLUTO_DEUDA_UM", "SALDO_INSOLUTO_ DEUDA (UM)", Read::Amount, nullptr,
     "Codigo Saldo Insoluto UM no es Numerico, Linea de archivo: ",
     "ADVERTENCIA: Saldo Insoluto Deuda UM fue cargado en  Cero, Linea de archivo: ", true, nullptr, 0, false,
     0, "300"},
    {"SALDO_INSOLUTO_DEUDA_MC", "SALDO_INSOLUTO_DEUDA (MC)", Read::Amount, nullptr,
     "Codigo Saldo Insoluto MC no es Numerico, Linea de archivo: ",
     "ADVERTENCIA: Saldo Insoluto Deuda MC fue cargado en Cero, Linea de archivo: ", true, nullptr, 0, false,
     0, "10500000"},
    {"MONTO", nullptr, Read::Amount, nullptr, "Codigo Monto no es Numerico, Linea de archivo: ",
     "Monto Total del Prestamo no puede ser Cero, Linea de archivo: ", false, nullptr, 0, false, 0, "1000 "},
    {"MONTO_PESOS", nullptr, Read::Amount, nullptr,
     "Codigo Monto en Pesos no es Numerico, Linea de archivo: ",
     "Monto Total del Prestamo no puede ser Cero, Linea de archivo: ", false, nullptr, 0, false, 0,
     "36500000"},
    {"CUOTA", nullptr, Read::Amount, nullptr, "Codigo Cuota no es Numerico, Linea de archivo: ", nullptr,
     false, nullptr, 0, false, 0, "9.9"},
    {"PERIODO_PAGO_CUOTA", nullptr, Read::Number, nullptr,
     "Codigo Periodo Pago de Cuota no es Numerico, Linea de archivo: ", nullptr, false, nullptr, 0, false, 0,
     "01"},
    {"GARANTIAS", nullptr, Read::Text, "Garantia del Prestamo no puede ser Blanco, Linea de archivo: ",
     nullptr, nullptr, false, "Codigo Garantia", 2, false, 2, "NG"},
    {"PLAZO_PRESTAMO", nullptr, Read::Number, nullptr,
     "Codigo Plazo Prestamo no es Numerico, Linea de archivo: ",
     "Plazo del Prestamo no puede ser Cero, Linea de archivo: ", false, nullptr, 0, false, 0, "24"},
    {"PLAZO_GRACIA", nullptr, Read::Number, nullptr,
     "Codigo Plazo Gracia no es Numerico, Linea de archivo: ", nullptr, false, nullptr, 0, false, 0, "3"},
    {"TIPO_TASA", nullptr, Read::Text, "Codigo Tipo Tasa no puede ser Blanco, Linea de archivo: ", nullptr,
     nullptr, false, "Codigo Tipo Tasa", 1, false, 1, "F"},
    {"TASA_FIJA_PACTADA", nullptr, Read::Amount, nullptr,
     "Codigo Tasa Fija Pactada no es Numerico, Linea de archivo: ", nullptr, false, nullptr, 0, false, 0,
     "4.95"},
    {"TASA_FIJA_EFECTIVA", nullptr, Read::Amount, nullptr,
     "Codigo Tasa Fija Efectiva no es Numerico, Linea de archivo: ", nullptr, false, nullptr, 0, false, 0,
     "3.82"},
    {"TASA_VARIABLE_BASE", nullptr, Read::Amount, nullptr,
     "Codigo Tasa Variable Base no es Numerico, Linea de archivo: ", nullptr, false, nullptr, 0, false, 0,
     "0"},
    {"SPREAD_TASA_VARIABLE", nullptr, Read::Amount, nullptr,
     "Codigo Spread Tasa Variable no es Numerico, Linea de archivo: ", nullptr, false, nullptr, 0, false, 0,
     "0"},
    {"VALOR_FINAL_B12", "VALOR_FINAL B.12", Read::Amount, nullptr,
     "Codigo Valor Final B12 no es Numerico, Linea de archivo: ", nullptr, false, nullptr, 0, false, 0,
     "9500"},
    {"MONTO_PROVISION", nullptr, Read::Amount, nullptr,
     "Codigo Monto Provision no es Numerico, Linea de archivo: ", nullptr, false, nullptr, 0, false, 0,
     "8000"},
    {"MODELO_DETERIORO", nullptr, Read::Text,
     "Codigo Modelo Deterioro del Prestamo no puede ser blanco, Linea de archivo: ", nullptr, nullptr, false,
     "Codigo Modelo Deterioro", 2, false, 2, "SI"},
    {"MOROSIDAD", nullptr, Read::Text,
     "Codigo Morosidad del Prestamo no puede ser blanco, Linea de archivo: ", nullptr, nullptr, false,
     "Codigo Morosidad", 1, false, 1, "0"},
    {"TIPO_TASA_MORA", nullptr, Read::Text,
     "Codigo Tipo Tasa Mora del Prestamo no puede ser blanco, Linea de archivo: ", nullptr, nullptr, false,
     "Codigo Tipo Tasa Mora", 1, false, 1, "1"},
    {"TASA_MORA", nullptr, Read::Amount, nullptr,
     "Codigo Tasa Mora no es Numerico, Linea de archivo: ", nullptr, false, nullptr, 0, false, 0, "2.3"},
    {"COMISION_PREPAGO", nullptr, Read::Text,
     "Codigo Comision Prepago del Prestamo no puede ser blanco, Linea de archivo: ", nullptr, nullptr, false,
     "Codigo Comision Prepago", 1, false, 1, "1"},
    {"OTRO_PREPAGO", nullptr, Read::Text, nullptr, nullptr, nullptr, false, nullptr, 0, false, 50, " "},
    {"SEG_DESGRAVAMEN", nullptr, Read::Text,
     "Codigo Seguro Desgravamen del Prestamo no puede ser blanco, Linea de archivo: ", nullptr, nullptr,
     false, "Codigo Seguro Desgravamen", 1, false, 1, "S"},
    {"SEG_INVALIDEZ", nullptr, Read::Text,
     "Codigo Seguro Invalidez del Prestamo no puede ser blanco, Linea de archivo: ", nullptr, nullptr, false,
     "Codigo Seguro Invalidez", 1, false, 1, "S"},
    {"SEG_CESANTIA", nullptr, Read::Text,
     "Codigo Seguro Cesantia del Prestamo no puede ser blanco, Linea de archivo: ", nullptr, nullptr, false,
     "Codigo Seguro Cesantia", 1, false, 1, "S"},
    {"SEG_INCENDIO", nullptr, Read::Text,
     "Codigo Seguro Incendio del Prestamo no puede ser blanco, Linea de archivo: ", nullptr, nullptr, false,
     "Codigo Seguro Incendio", 1, false, 1, "S"},
    {"SEG_TERREMOTO", nullptr, Read::Text,
     "Codigo Seguro Terremoto del Prestamo no puede ser blanco, Linea de archivo: ", nullptr, nullptr, false,
     "Codigo Seguro Terremoto", 1, false, 1, "S"},
    {"SEG_OTRO", nullptr, Read::Text,
     "Codigo Seguro Otro del Prestamo no puede ser blanco, Linea de archivo: ", nullptr, nullptr, false,
     "Codigo Seguro Otro", 1, false, 1, "S"},
    {"RUT_ASEG_DESGRAVAMEN", nullptr, Read::Number, nullptr,
     "Codigo Rut Aseguradora Desgravamen no es Numerico, Linea de archivo: ", nullptr, false, nullptr, 0,
     false, 0, "99999999"},
    {"DV_ASEG_DESGRAVAMEN", nullptr, Read::Text, nullptr, nullptr, nullptr, false,
     "DV Aseguradora Desgravamen", 1, false, 1, "K"},
    {"RUT_ASEG_INVALIDEZ", nullptr, Read::Number, nullptr,
     "Codigo Rut Aseguradora Invalidez no es Numerico, Linea de archivo: ", nullptr, false, nullptr, 0, false,
     0, "99999999"},
    {"DV_ASEG_INVALIDEZ", nullptr, Read::Text, nullptr, nullptr, nullptr, false, "DV Aseguradora Invalidez",
     1, false, 1, "K"},
    {"RUT_ASEG_CESANTIA", nullptr, Read::Number, nullptr,
     "Codigo Rut Aseguradora Cesantia no es Numerico, Linea de archivo: ", nullptr, false, nullptr, 0, false,
     0, "99999999"},
    {"DV_ASEG_CESANTIA", nullptr, Read::Text, nullptr, nullptr, nullptr, false, "DV Aseguradora Cesantia", 1,
     false, 1, "K"},
    {"RUT_ASEG_INCENDIO", nullptr, Read::Number, nullptr,
     "Codigo Rut Aseguradora Incendio no es Numerico, Linea de archivo: ", nullptr, false, nullptr, 0, false,
     0, "99999999"},
    {"DV_ASEG_INCENDIO", nullptr, Read::Text, nullptr, nullptr, nullptr, false, "DV Aseguradora Incendio", 1,
     false, 1, "K"},
    {"RUT_ASEG_TERREMOTO", nullptr, Read::Number, nullptr,
     "Codigo Rut Aseguradora Terremoto no es Numerico, Linea de archivo: ", nullptr, false, nullptr, 0, false,
     0, "99999999"},
    {"DV_ASEG_TERREMOTO", nullptr, Read::Text, nullptr, nullptr, nullptr, false, "DV Aseguradora Terremoto",
     1, false, 1, "K"},
    {"RUT_ASEG_OTRO", nullptr, Read::Number, nullptr,
     "Codigo Rut Aseguradora Otro no es Numerico, Linea de archivo: ", nullptr, false, nullptr, 0, false, 0,
     "99999999"},
    {"DV_ASEG_OTRO", nullptr, Read::Text, nullptr, nullptr, nullptr, false, "DV Aseguradora Otro", 1, false,
     1, "K"},
};

int columnOf(const char* name) {
    const auto& columns = B12WorkRow::table().columns;
    for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        if (qstrcmp(columns[i].name, name) == 0)
            return i;
    return -1;
}

// A field's value as the work table gets it.
struct Value {
    Read kind = Read::Text;
    QString text;
    double number = 0;
    TDateTime date = core::kNullDate;
};

}  // namespace

TFrmCargaB12::TFrmCargaB12(TDateTime fecha, QWidget* parent)
    : FileLoadWindow(QStringLiteral("Carga Valores B12"), parent, 250, Forms::SeparatedOnly),
      dFecha_edit(fecha) {
    setObjectName(QStringLiteral("FrmCargaB12"));
    nameControls("Btn_Carga", "", "Btn_Estructura", "", "");
    Btn_Carga_Csv->setText(QStringLiteral("&Carga"));
    BtnErrores->setObjectName(QStringLiteral("Btn_Errores"));
    replacesStoredRows = true;
    browseFilter.clear();
    resize(457, 185);
}

TFrmCargaB12::~TFrmCargaB12() = default;

QStringList TFrmCargaB12::separatedTemplate(const QString& separator) const {
    QStringList headings, samples;
    for (const LoadField& f : kFields) {
        headings << QString::fromLatin1(f.heading ? f.heading : f.column);
        samples << QString::fromLatin1(f.sample);
    }
    return {headings.join(separator), samples.join(separator)};
}

void TFrmCargaB12::beforeLines(bool) {
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    // The previous load goes with this one's transaction: an abort gives it back. A line of another
    // date is refused, so the date goes only with a line stored (the run undoes a file without one);
    // deleted ahead of the lines, as the duplicate check reads the table.
    core::Query del = db.query();
    del.prepare(
        QStringLiteral("DELETE FROM YQ_SUP_1835_B12 WHERE EMPRESA = :empresa AND FECHA_PROCESO = :fecha"
                       " AND ORIGEN = 'CARGA'"));
    del.bind(QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario.left(10));
    del.bindDate(QStringLiteral(":fecha"), core::DateOf(dFecha_edit));
    del.exec();
    insert_ = std::make_unique<core::WorkTableWriter>(db, B12WorkRow::table());
}

void TFrmCargaB12::afterLines(bool) {
    insert_.reset();
}

void TFrmCargaB12::loadLine(const Line& line) {
    const int n = line.number;
    const auto refuse = [&](const QString& message) { Inserta_Errores(atLine(message, n).left(250)); };
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario.left(10);

    if (line.fields.value(kFecha).isEmpty())
        return refuse(QStringLiteral("Datos en blanco, Linea de archivo: "));
    Value values[kFieldCount];
    bool pensionado = false;  // the pension discount is asked of a pensioner only
    for (int i = 0; i < kFieldCount; ++i) {
        const LoadField& f = kFields[i];
        const QString raw = line.fields.value(i);
        Value& v = values[i];
        v.kind = f.read;
        const auto bad = [&](const QString& shown) {
            return QString::fromLatin1(f.bad).replace(QStringLiteral("%1"), shown);
        };
        switch (f.read) {
            case Read::Date:
                v.date = reports::fileDate(raw, true);
                if (v.date == core::kNullDate)
                    return refuse(bad(loads::upperText(raw)));
                break;
            case Read::Number:
            case Read::Amount: {
                const std::optional<double> number =
                    f.read == Read::Number ? loads::plainNumber(raw) : loads::amount(raw);
                if (!number)
                    return refuse(bad(raw.trimmed()));
                v.number = *number;
                if (v.number == 0 && f.zero) {
                    if (!f.zeroWarns)
                        return refuse(QString::fromLatin1(f.zero));
                    Inserta_Errores(atLine(QString::fromLatin1(f.zero), n));
                }
                break;
            }
            case Read::AsWritten:
                v.text = raw.trimmed();
                break;
            case Read::Text:
            case Read::Clean:
                v.text = f.read == Read::Clean ? loads::cleanText(raw) : loads::upperText(raw);
                break;
        }
        if (f.read == Read::Text || f.read == Read::Clean) {
            if (i == kPensionado)
                pensionado = v.text == QLatin1String("S");
            const bool blankRefused = i == kDescuento ? pensionado : f.blank != nullptr;
            if (blankRefused && v.text.isEmpty())
                return refuse(
                    i == kDescuento
                        ? QStringLiteral("Codigo Descuento Pension No puede ser Blanco, Linea de archivo: ")
                        : QString::fromLatin1(f.blank));
            if (f.label && (f.exact ? v.text.size() != f.width : v.text.size() > f.width))
                Inserta_Errores(
                    atLine(QStringLiteral("ADVERTENCIA: ") + QString::fromLatin1(f.label) +
                               QStringLiteral(" no cumple con el largo de campo (%1) se truncara la "
                                              "informacion, Linea de archivo: ")
                                   .arg(f.width),
                           n));
        }
        if (f.cut > 0)
            v.text = v.text.left(f.cut);
        if (i == kFecha && v.date != core::DateOf(dFecha_edit))
            return refuse(QStringLiteral(
                "Fecha de Proceso no es la misma ingresada en pantalla anterior , Linea de archivo: "));
        if (i == kCartera) {
            QString descripcion, cliente, moneda, prorrateo;
            bool found = false;
            DM_Carteras().Leer_Cartera(empresa, v.text, descripcion, cliente, moneda, prorrateo, found);
            if (!found)
                return refuse(QStringLiteral("Datos Incorrectos de Cartera ") + v.text +
                              QStringLiteral(", Linea de Archivo: "));
        }
        if (i == kTipoPrestamo && v.text.size() == 1 && v.text >= QLatin1String("1") &&
            v.text <= QLatin1String("4"))
            v.text.prepend(QLatin1Char('0'));
    }
    // The loan code is the row's key: one the column cannot hold is refused rather than cut.
    const int codeWidth = B12WorkRow::table().columns[columnOf("CODIGO_PRESTAMO")].width;
    if (values[kCodigo].text.size() > codeWidth)
        return refuse(
            QStringLiteral("Codigo de Prestamo no cumple con el largo de campo (%1), Linea de archivo: ")
                .arg(codeWidth));

    core::Query dup = dmBaseDatos().Conexion_BaseDatos.query();
    dup.prepare(
        QStringLiteral("SELECT COUNT(*) FROM YQ_SUP_1835_B12 WHERE EMPRESA = :empresa"
                       " AND FECHA_PROCESO = :fecha AND CODIGO_PRESTAMO = :codigo"));
    dup.bind(QStringLiteral(":empresa"), empresa);
    dup.bindDate(QStringLiteral(":fecha"), values[kFecha].date);
    dup.bind(QStringLiteral(":codigo"), values[kCodigo].text);
    dup.exec();
    if (dup.next() && dup.asInt(0) > 0)
        return refuse(QStringLiteral("Registro  Duplicado, Codigo de Prestamo: ") + values[kCodigo].text +
                      QStringLiteral(" Linea de archivo: "));

    writeRow([&](core::Database&) {
        const int columns = static_cast<int>(B12WorkRow::table().columns.size());
        for (int c = 0; c < columns; ++c)
            insert_->null(c);
        insert_->text(columnOf("EMPRESA"), empresa);
        insert_->text(columnOf("ORIGEN"), QStringLiteral("CARGA"));
        for (int i = 0; i < kFieldCount; ++i) {
            const int c = columnOf(kFields[i].column);
            const Value& v = values[i];
            if (v.kind == Read::Date)
                insert_->date(c, v.date);
            else if (v.kind == Read::Number || v.kind == Read::Amount)
                insert_->number(c, v.number);
            else
                insert_->text(c, v.text);
        }
        insert_->exec();
    });
}

}  // namespace circular1835
