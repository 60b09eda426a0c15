// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b13/TFrmCargaB13.h"

#include <QPushButton>
#include <optional>

#include "circular1835/b12_b14/LoadFieldReading.h"
#include "circular1835/b13/B13WorkRow.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "reports/export/TemplateFile.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Codigos_generales.h"

namespace circular1835 {

namespace {

using loads::atLine;

// The line's fields in order, the headings of the template; each with how it is read and checked.
enum class Kind { Required, Number, Date, Amount, OptionalText };
struct InputField {
    const char* column;
    Kind kind;
    int width;              // texts
    const char* message;    // its refusal ("no puede ser Blanco", "no es Numerico", ...)
    const char* list;       // the code list it must belong to (a blank optional field need not)
    const char* wrongCode;  // the refusal of a code outside it
};
const InputField kInputFields[] = {
    {"TIPO_INSTRUMENTO", Kind::Required, 10,
     "Codigo Tipo de Instrumento no puede ser Blanco, Linea de archivo: "},
    {"ROL", Kind::Required, 11, "Rol de Inmueble no puede ser Blanco, Linea de archivo: "},
    {"COMUNA", Kind::Required, 11, "Comuna Inmueble no puede ser Blanco, Linea de archivo: "},
    {"NOMBRE_ARREN_DEUDOR", Kind::Required, 60, "Nombre Deudor no puede ser Blanco, Linea de archivo: "},
    {"RUT_ARREN_DEUDOR", Kind::Number, 0, "Codigo Rut Arrendador Deudor no es Numerico, Linea de archivo: "},
    {"DV_ARREN_DEUDOR", Kind::Required, 1, "DV de Arrendador Deudor no puede ser Blanco, Linea de archivo: "},
    {"CODIGO_ACT_ECONOMIC", Kind::Number, 0, "Codigo Actividad Economica no es Numerico, Linea de archivo: "},
    {"RELACION", Kind::Required, 2, "Codigo Relacion no puede ser Blanco, Linea de archivo: ", "RELACION",
     "Codigo de Relacion es Erroneo :"},
    {"FECHA_VCTO_CONTRATO", Kind::Date, 0,
     "Fecha de Proceso Vencimiento Contrato Erronea, Linea de archivo: "},
    {"CODIGO_IDENTIFICACION", Kind::Required, 30,
     "Codigo Identificacion no puede ser Blanco, Linea de archivo: "},
    {"FACTURACION_MES", Kind::Amount, 0, "Valor Facturacion Mes no es Numerico, Linea de archivo: "},
    {"RECAUDACION_MES_ACTUAL", Kind::Amount, 0,
     "Valor Facturacion Mes Actual no es Numerico, Linea de archivo: "},
    {"RECAUDACION_MESES_ANT", Kind::Amount, 0,
     "Valor Recaudacion Meses Anteriores no es Numerico, Linea de archivo: "},
    {"RECAUDACION_MES_TOTAL", Kind::Amount, 0,
     "Valor recaudacion Mes Total no es Numerico, Linea de archivo: "},
    {"MONTO_SIN_MOROSIDAD", Kind::Amount, 0, "Valor Mobnto sin Morosidad no es Numerico, Linea de archivo: "},
    {"MOROSIDAD_MENOR_30_DIAS", Kind::Amount, 0,
     "Valor Morosidad Menor a 30 Dias no es Numerico, Linea de archivo: "},
    {"MOROSIDAD_ENTRE_30_60_DIAS", Kind::Amount, 0,
     "Valor Morosidad entre 30  y 60 dias no es Numerico, Linea de archivo: "},
    {"MOROSIDAD_ENTRE_60_90_DIAS", Kind::Amount, 0,
     "Valor Morosidad entre 60 y 90 Dias no es Numerico, Linea de archivo: "},
    {"MOROSIDAD_ENTRE_90_180_DIAS", Kind::Amount, 0,
     "Valor Morosidad entre 90 y 180 Dias no es Numerico, Linea de archivo: "},
    {"MOROSIDAD_ENTRE_180_1_ANO", Kind::Amount, 0,
     "Valor Morosidad entre 180 dias y 1 año no es Numerico, Linea de archivo: "},
    {"MOROSIDAD_MAYOR_A_1_2_ANOS", Kind::Amount, 0,
     "Valor Morosidadmayor a 1 año y menos de 2 años no es Numerico, Linea de archivo: "},
    {"MOROSIDAD_MAYOR_A_2_3_ANOS", Kind::Amount, 0,
     "Valor Morosidad mayor a 2 años y menos a 3 años no es Numerico, Linea de archivo: "},
    {"MOROSIDAD_MAYOR_A_3_4_ANOS", Kind::Amount, 0,
     "Valor Morosidad Mayor de 3 años y menos de 4 años no es Numerico, Linea de archivo: "},
    {"MOROSIDAD_MAYOR_A_4_ANOS", Kind::Amount, 0,
     "Valor Morosidad mayor a 4 años no es Numerico, Linea de archivo: "},
    {"MOROSIDAD_TOTAL", Kind::Amount, 0, "valor Morosidad Total no es Numerico, Linea de archivo: "},
    {"PROVISION_INCOBRABILIDAD", Kind::Amount, 0,
     "Valor Provision Incobrabilidad no es Numerico, Linea de archivo: "},
    {"TIPO_BIEN_RAIZ", Kind::OptionalText, 12, nullptr, "TIPOBRAIZ", "Codigo de Tipo Bien Raiz es Erroneo :"},
    {"NUMERO_CUOTAS_VENCIDAS", Kind::Number, 0,
     "valor Numero de Cuotas Vencidas no es Numerico, Linea de archivo: "},
    {"CARACTE_REPROGRAMACION", Kind::Required, 3,
     "Codigo Caracteristica de Reprogramacion no puede ser Blanco, Linea de archivo: ", "TIPCAARR",
     "Codigo de Caracteristica de Reprogramacion es Erroneo :"},
    {"MONTO_TOTAL_REPROGRAMACION", Kind::Amount, 0,
     "Valor Monto Total Reprogramacion no es Numerico, Linea de archivo: "},
    {"TOTAL_M2_DISPONIBLES_ARRIENDO", Kind::Amount, 0,
     "Valor Total M2 Disponibles Arriendo no es Numerico, Linea de archivo: "},
    {"TOTAL_M2_EN_ARRIENDO", Kind::Amount, 0,
     "Valor Total M2 en Arriendo no es Numerico, Linea de archivo: "},
    {"TOTAL_M2_NO_ARRENDADOS", Kind::Amount, 0,
     "Valor Total M2 no Arrendados no es Numerico, Linea de archivo: "},
    {"TIPO_CONTRATO", Kind::OptionalText, 2, nullptr, "TIPCONB13", "Codigo de Tipo de Contrato es Erroneo :"},
    {"VALOR_M2_ARRIENDO", Kind::Amount, 0, "Valor M2 Arriendo no es Numerico, Linea de archivo: "},
    {"VALOR_M2_ESPERADO", Kind::Amount, 0, "Valor M2 Esperado no es Numerico, Linea de archivo: "},
    {"DEUDA_CAPITAL_INT_DEVEN_UM", Kind::Amount, 0,
     "Valor Deuda Capital Intereses Devengados UM no es Numero, Linea de archivo: "},
    {"DEUDA_CAPITAL_INT_DEVEN_MC", Kind::Amount, 0,
     "Valor Deuda Capital Intereses Devengados MC no es Numero, Linea de archivo: "},
};

bool listed(const char* list, const QString& code) {
    QString descripcion;
    bool found = false;
    DM_Codigos_generales().Leer_Codigo_General(QLatin1String(list), code, descripcion, found);
    return found;
}

int workColumn(const char* name) {
    const auto& columns = B13WorkRow::table().columns;
    for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        if (qstrcmp(columns[i].name, name) == 0)
            return i;
    return -1;
}

}  // namespace

TFrmCargaB13::TFrmCargaB13(TDateTime fecha, QWidget* parent)
    : FileLoadWindow(QStringLiteral("Carga Valores B13"), parent, 100, Forms::SeparatedOnly), dFECHA(fecha) {
    setObjectName(QStringLiteral("FrmCargaB13"));
    nameControls("Btn_Carga", "", "Btn_Estructura", "", "");
    replacesStoredRows = true;
    BtnErrores->setObjectName(QStringLiteral("Btn_Errores"));
}

QStringList TFrmCargaB13::separatedTemplate(const QString& separator) const {
    QStringList headings;
    for (const InputField& f : kInputFields)
        headings << QString::fromLatin1(f.column);
    const QStringList sample{
        QStringLiteral("MH"),         QStringLiteral("00033-003"), QStringLiteral("MAIPU"),
        QStringLiteral("JUAN PEREZ"), QStringLiteral("11111111"),  QStringLiteral("K"),
        QStringLiteral("303030"),     QStringLiteral("RE"),        QStringLiteral("31/12/2024"),
        QStringLiteral("20020512"),   QStringLiteral("89"),        QStringLiteral("11"),
        QStringLiteral("111"),        QStringLiteral("11"),        QStringLiteral("11"),
        QStringLiteral("11"),         QStringLiteral("11"),        QStringLiteral("122"),
        QStringLiteral("3233"),       QStringLiteral("44"),        QStringLiteral("55"),
        QStringLiteral("66"),         QStringLiteral("77"),        QStringLiteral("88"),
        QStringLiteral("99"),         QStringLiteral("10"),        QStringLiteral("BODEGA"),
        QStringLiteral("55"),         QStringLiteral("N/A"),       QStringLiteral("44"),
        QStringLiteral("55"),         QStringLiteral("22"),        QStringLiteral("77"),
        QStringLiteral("MX"),         QStringLiteral("77"),        QStringLiteral("22"),
        QStringLiteral("44"),         QStringLiteral("99")};
    // Each line ends with a blank, as the loads of this file have always been shown.
    return {headings.join(separator) + QLatin1Char(' '), sample.join(separator) + QLatin1Char(' ')};
}

// Whatever produced the date's rows of the company, the file replaces them.
void TFrmCargaB13::beforeLines(bool) {
    // Every line stored goes under this date, so the date goes only with a line stored (the run
    // undoes a file without one); deleted ahead of the lines, as the duplicate check reads the table.
    core::Query del = dmBaseDatos().Conexion_BaseDatos.query();
    del.prepare(
        QStringLiteral("DELETE FROM YQ_SUP_1835_B13 WHERE EMPRESA = :empresa AND FECHA_PROCESO = :fecha"));
    del.bind(QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario.left(10));
    del.bindDate(QStringLiteral(":fecha"), core::DateOf(dFECHA));
    del.exec();
}

void TFrmCargaB13::loadLine(const Line& line) {
    const auto field = [&](int n) { return line.fields.value(n - 1).trimmed(); };
    const auto refuse = [&](const QString& message) {
        Inserta_Errores(atLine(message, line.number).left(100));
    };
    const auto refuseCode = [&](const char* message, const QString& value) {
        Inserta_Errores((QString::fromUtf8(message) + value + QStringLiteral("  Linea de archivo: ") +
                         QString::number(line.number))
                            .left(100));
    };

    bool vacia = true;
    for (const QString& f : line.fields)
        vacia = vacia && f.trimmed().isEmpty();
    if (vacia)
        return refuse(QStringLiteral("Datos en blanco, Linea de archivo: "));

    core::WorkTable const& table = B13WorkRow::table();
    std::vector<QVariant> values(table.columns.size());
    QString rol, comuna;
    for (int i = 0; i < static_cast<int>(std::size(kInputFields)); ++i) {
        const InputField& f = kInputFields[i];
        QString v = field(i + 1);
        QVariant value;
        switch (f.kind) {
            case Kind::Required:
            case Kind::OptionalText:
                if (f.kind == Kind::Required && v.isEmpty())
                    return refuse(QString::fromUtf8(f.message));
                if (qstrcmp(f.column, "TIPO_BIEN_RAIZ") == 0 && v == QLatin1String("HABITACIONAL"))
                    v = QStringLiteral("HABITACION");
                if (f.list && !v.isEmpty() && !listed(f.list, v))
                    return refuseCode(f.wrongCode, v);
                value = v.left(f.width);
                break;
            case Kind::Number: {
                const std::optional<double> n = loads::plainNumber(v);
                if (!n)
                    return refuse(QString::fromUtf8(f.message));
                value = *n;
                break;
            }
            case Kind::Amount: {
                const std::optional<double> n = loads::amount(v);
                if (!n)
                    return refuse(QString::fromUtf8(f.message));
                value = *n;
                break;
            }
            case Kind::Date: {
                const TDateTime d = reports::fileDate(v, true);
                if (d == core::kNullDate)
                    return refuse(QString::fromUtf8(f.message));
                value = d;
                break;
            }
        }
        values[static_cast<size_t>(workColumn(f.column))] = value;
    }
    rol = field(2).left(11);
    comuna = field(3).left(11);
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario.left(10);

    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM YQ_SUP_BRAIZ WHERE Rol = :rol"));
    q.bind(QStringLiteral(":rol"), rol);
    q.exec();
    if (!q.next() || q.asInt(0) == 0)
        return refuseCode("Codigo de Rol para la carga no Existe :", rol);
    q.prepare(QStringLiteral(
        "SELECT COUNT(*) FROM YQ_SUP_1835_B13 WHERE EMPRESA = :empresa AND FECHA_PROCESO = :fecha"
        " AND ROL = :rol AND COMUNA = :comuna"));
    q.bind(QStringLiteral(":empresa"), empresa);
    q.bindDate(QStringLiteral(":fecha"), core::DateOf(dFECHA));
    q.bind(QStringLiteral(":rol"), rol);
    q.bind(QStringLiteral(":comuna"), comuna);
    q.exec();
    if (q.next() && q.asInt(0) > 0)
        return refuse(QStringLiteral("Registro  Duplicado, Codigo de Rol: ") + rol +
                      QStringLiteral(" Linea de archivo: "));

    values[static_cast<size_t>(workColumn("EMPRESA"))] = empresa;
    values[static_cast<size_t>(workColumn("FECHA_PROCESO"))] = core::DateOf(dFECHA);
    writeRow([&](core::Database& db) {
        core::WorkTableWriter insert(db, table);
        for (int c = 0; c < static_cast<int>(values.size()); ++c) {
            const QVariant& v = values[static_cast<size_t>(c)];
            if (!v.isValid())
                insert.null(c);
            else if (table.columns[static_cast<size_t>(c)].kind == core::WorkColumnKind::Text)
                insert.text(c, v.toString());
            else if (table.columns[static_cast<size_t>(c)].kind == core::WorkColumnKind::Date)
                insert.date(c, v.toDouble());
            else
                insert.number(c, v.toDouble());
        }
        insert.exec();
    });
}

}  // namespace circular1835
