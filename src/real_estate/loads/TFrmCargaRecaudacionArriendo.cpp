#include "real_estate/loads/TFrmCargaRecaudacionArriendo.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "real_estate/loads/LoadFiles.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

namespace real_estate {

namespace {

// The 22 figures of a line, from its fifth field: label, column, message of an unreadable value.
struct Figure {
    const char* label;
    const char* column;
    const char* message;
};

const Figure kFigures[] = {
    {"FACTURACION_MES", "FACTURACION_MES", " Monto Facturacion del Mes  invalido "},
    {"RECAUDACION_MES_ACTUAL", "RECAUDACION_MES_ACTUAL", " Monto Facturacion Mes Actual invalido "},
    {"RECAUDACION_MESES_ANTERIORES", "RECAUDACION_MESES_ANTERIORES", " Monto Recaudacion Meses Anteriores  invalido "},
    {"RECAUDACION_MES_TOTAL", "RECAUDACION_MES_TOTAL", " Monto Recaudacion Mes Total  invalido "},
    {"MONTO_SIN_MOROSIDAD", "MONTO_SIN_MOROSIDAD", " Monto Sin Morosidad  invalido "},
    {"MOROSIDAD_MENOR_A_30_DIAS", "MOROSIDAD_MENOR_A_30_DIAS", " Monto Morosidad Menos a 30 Dias  invalido "},
    {"MOROSIDAD_ENTRE_30_Y_MENOR_A_60_DIAS", "MOROSIDAD_ENTRE_30_60_DIAS",
     " Monto Morosidad Mas de 30 Dias y Menos de 60 dias  invalido "},
    {"MOROSIDAD_ENTRE_60_Y_MENOR_A_90_DIAS", "MOROSIDAD_ENTRE_60_90_DIAS",
     " Monto Morosidad mas de 60 Dias y menor de 90 dias invalido "},
    {"MOROSIDAD_ENTRE_90_Y_MENOR_A_180_DIAS", "MOROSIDAD_ENTRE_90_180_DIAS",
     " Monto Morosidad mas de 90 Dias y menos de 180 dias  invalido "},
    {"MOROSIDAD_ENTRE_180_DIAS_Y_MENOR_A_1_ANO", "MOROSIDAD_ENTRE_180_1_ANO",
     " Monto Morosidad Mas de 180 Dias y menos de 1 año  invalido "},
    {"MOROSIDAD_MAYOR_A_1_ANO_Y_MENOR_A_2_ANOS", "MOROSIDAD_MAYOR_A_1_2_ANOS",
     " Monto Morosidad Mas de 1 año y menos de 2 años  invalido "},
    {"MOROSIDAD_MAYOR_A_2_ANOS_Y_MENOR_A_3_ANOS", "MOROSIDAD_MAYOR_A_2_3_ANOS",
     " Monto Morosidad Mas de 2 años y menos de 3 años  invalido "},
    {"MOROSIDAD_MAYOR_A_3_ANOS_Y_MENOR_A_4_ANOS", "MOROSIDAD_MAYOR_A_3_4_ANOS",
     " Monto Morosidad Mas de 3 años y menos de 4 años  invalido "},
    {"MOROSIDAD_MAYOR_A_4_ANOS", "MOROSIDAD_MAYOR_A_4_ANOS", " Monto Morosidad Mas de 4 años   invalido "},
    {"MOROSIDAD_TOTAL", "MOROSIDAD_TOTAL", " Monto Morosidad Total  invalido "},
    {"PROVISION_INCOBRABILIDAD", "PROVISION_INCOBRABILIDAD", " Monto Provision incobrabilidad   invalido "},
    {"NUMERO_CUOTAS_VENCIDAS", "NUMERO_CUOTAS_VENCIDAS", " Numero de cuotas Vencidas   invalido "},
    {"TOTAL_M2_DISPONIBLES_ARRIENDO", "TOTAL_M2_DISPONIBLES_ARRIENDO", " Total M2 Disponible para Arriendo   invalido "},
    {"TOTAL_M2_EN_ARRIENDO", "TOTAL_M2_EN_ARRIENDO", " Total M2 en Arriendo   invalido "},
    {"TOTAL_M2_NO_ARRENDADOS", "TOTAL_M2_NO_ARRENDADOS", " Total M2 no Arrendados   invalido "},
    {"VALOR_M2_ARRIENDO", "VALOR_M2_ARRIENDO", " Valor M2 Arriendo   invalido "},
    {"VALOR_M2_ESPERADO", "VALOR_M2_ESPERADO", " Valor M2 Esperado   invalido "},
};
constexpr int kFigureCount = static_cast<int>(std::size(kFigures));

}  // namespace

TFrmCargaRecaudacionArriendo::TFrmCargaRecaudacionArriendo(QWidget* parent)
    : RegisterCsvLoadWindow(QStringLiteral("Carga Recaudacion de Arriendos Bienes Raices"), parent) {
    setObjectName(QStringLiteral("FrmCargaRecaudacionArriendo"));
    browseFilter = QStringLiteral("Arcivos csv (*.*)");
}

void TFrmCargaRecaudacionArriendo::loadLine(const Line& line) {
    const QString n = QString::number(line.number);
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    const QString rol = line.fields.value(0).trimmed().left(11);
    const QString desdeText = line.fields.value(1);
    const auto error = [&](const QString& what) { Inserta_Errores(QStringLiteral(" Linea: ") + n + what); };

    if (rol.isEmpty()) return Inserta_Errores(QStringLiteral("Linea: ") + n + QStringLiteral(" Datos en Blanco"));
    // Only checked: the start of the property period comes from the register.
    if (!desdeText.trimmed().isEmpty() && fileDate(desdeText, true) == core::kNullDate)
        return error(QStringLiteral(" Fecha Desde invalida ") + desdeText);
    if (!rolInRegister(rol, empresa)) return error(QStringLiteral(" Rol no Existe en Maestro ") + rol);
    const QString unidad = line.fields.value(2).trimmed().toUpper().left(30);
    const TDateTime pago = fileDate(line.fields.value(3), true);
    if (pago == core::kNullDate) return error(QStringLiteral(" Fecha invalida ") + line.fields.value(3));
    int year = 0, month = 0, day = 0;
    core::DecodeDate(pago, year, month, day);
    const TDateTime finDeMes = core::EncodeDate(year, month, DM_Comun().ultimo_dia_mes(month, year));
    double figures[kFigureCount] = {};
    for (int i = 0; i < kFigureCount; ++i) {
        const QString text = line.fields.value(4 + i);
        if (!fileAmount(text, figures[i])) return error(QString::fromUtf8(kFigures[i].message) + text);
    }

    TDateTime desde = core::kNullDate;
    if (!DM_Comun().Existe_Rol_Cartera(empresa, DM_Global_Var().sCartera, rol, pago, desde))
        return Inserta_Errores(rolNotInForce(line.number, rol, empresa, DM_Global_Var().sCartera, desdeText.trimmed()));

    writeRow([&](core::Database& db) {
        core::Query del = db.query();
        del.prepare(QStringLiteral("DELETE FROM YQ_SUP_BRAIZ_ARRIENDO WHERE ROL = :r AND FECHA_DESDE = :d"
                                   " AND UNIDAD = :u AND FECHA_PAGO = :p"));
        del.bind(QStringLiteral(":r"), rol);
        del.bindDate(QStringLiteral(":d"), desde);
        del.bind(QStringLiteral(":u"), unidad);
        del.bindDate(QStringLiteral(":p"), finDeMes);
        del.exec();
        QStringList columns = {QStringLiteral("ROL"), QStringLiteral("FECHA_DESDE"), QStringLiteral("UNIDAD"),
                               QStringLiteral("FECHA_PAGO")};
        QStringList params = {QStringLiteral(":r"), QStringLiteral(":d"), QStringLiteral(":u"), QStringLiteral(":p")};
        for (int i = 0; i < kFigureCount; ++i) {
            columns << QString::fromLatin1(kFigures[i].column);
            params << QStringLiteral(":f%1").arg(i);
        }
        core::Query ins = db.query();
        ins.prepare(QStringLiteral("INSERT INTO YQ_SUP_BRAIZ_ARRIENDO (%1) VALUES (%2)")
                        .arg(columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
        ins.bind(QStringLiteral(":r"), rol);
        ins.bindDate(QStringLiteral(":d"), desde);
        ins.bind(QStringLiteral(":u"), unidad);
        ins.bindDate(QStringLiteral(":p"), finDeMes);
        for (int i = 0; i < kFigureCount; ++i) ins.bind(QStringLiteral(":f%1").arg(i), figures[i]);
        ins.exec();
    });
}

QStringList TFrmCargaRecaudacionArriendo::separatedTemplate(const QString& separator) const {
    QStringList labels = {QStringLiteral("ROL"), QStringLiteral("FECHA_DESDE"), QStringLiteral("UNIDAD"),
                          QStringLiteral("FECHA_PAGO")};
    QStringList sample = {QStringLiteral("123-4567"), QStringLiteral(" "), QStringLiteral("LOCAL 1"),
                          QStringLiteral("01/01/2024")};
    for (const Figure& figure : kFigures) {
        labels << QString::fromLatin1(figure.label);
        sample << QStringLiteral("900000");
    }
    return {labels.join(separator), sample.join(separator)};
}

}  // namespace real_estate
