#include "real_estate/loads/TFrmcargareprogramacionBRaiz.h"

#include "core/db/Database.h"
#include "real_estate/loads/LoadFiles.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"

namespace real_estate {

TFrmcargareprogramacionBRaiz::TFrmcargareprogramacionBRaiz(QWidget* parent)
    : RegisterCsvLoadWindow(QStringLiteral("Carga Reprogramaciones Bien Raiz"), parent) {
    setObjectName(QStringLiteral("FrmcargareprogramacionBRaiz"));
}

void TFrmcargareprogramacionBRaiz::loadLine(const Line& line) {
    const QStringList& f = line.fields;
    const QString n = QString::number(line.number);
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    const QString rol = f.value(0).trimmed().left(11);
    const QString desdeText = f.value(1);
    const auto error = [&](const QString& what) { Inserta_Errores(QStringLiteral(" Linea: ") + n + what); };

    if (rol.isEmpty()) return Inserta_Errores(QStringLiteral("Linea: ") + n + QStringLiteral(" Datos en Blanco"));
    // Only checked: the start of the property period comes from the register.
    if (!desdeText.trimmed().isEmpty() && fileDate(desdeText, true) == core::kNullDate)
        return error(QStringLiteral(" Fecha Desde invalida ") + quoted(desdeText));
    if (!rolInRegister(rol, empresa)) return error(QStringLiteral(" Rol no Existe en Maestro ") + quoted(rol));
    const QString unidad = f.value(2).trimmed().left(30);
    const TDateTime pago = fileDate(f.value(3), true);
    if (pago == core::kNullDate) return error(QStringLiteral(" Fecha Pago invalida ") + quoted(f.value(3)));
    const TDateTime finDeMes = core::EndOfMonth(pago);
    const QString caracteristica = f.value(4).trimmed();
    if (!generalCodeExists(QStringLiteral("TIPCAARR"), caracteristica))
        return error(QStringLiteral(" Caracteristica Invalida ") + quoted(caracteristica));
    double monto = 0;
    if (!fileAmount(f.value(5), monto))
        return error(QStringLiteral(" Monto Total Reprogramacion  invalido ") + quoted(f.value(5)));

    TDateTime desde = core::kNullDate;
    if (!DM_Comun().Existe_Rol_Cartera(empresa, DM_Global_Var().sCartera, rol, pago, desde))
        return Inserta_Errores(rolNotInForce(line.number, rol, empresa, DM_Global_Var().sCartera, desdeText.trimmed()));

    writeRow([&](core::Database& db) {
        // A line without a unit replaces every unit's row of its month.
        core::Query del = db.query();
        del.prepare(QStringLiteral("DELETE FROM YQ_SUP_BRAIZ_REPROGRAMACION WHERE ROL = :r AND FECHA_DESDE = :d"
                                   " AND FECHA_PAGO = :p%1")
                        .arg(unidad.isEmpty() ? QString() : QStringLiteral(" AND UNIDAD = :u")));
        del.bind(QStringLiteral(":r"), rol);
        del.bindDate(QStringLiteral(":d"), desde);
        del.bindDate(QStringLiteral(":p"), finDeMes);
        if (!unidad.isEmpty()) del.bind(QStringLiteral(":u"), unidad);
        del.exec();
        core::Query ins = db.query();
        ins.prepare(QStringLiteral("INSERT INTO YQ_SUP_BRAIZ_REPROGRAMACION (ROL, FECHA_DESDE, UNIDAD, FECHA_PAGO,"
                                   " CARACTE_REPROGRAMACION, MONTO_TOTAL_REPROGRA) VALUES (:r, :d, :u, :p, :c, :m)"));
        ins.bind(QStringLiteral(":r"), rol);
        ins.bindDate(QStringLiteral(":d"), desde);
        ins.bind(QStringLiteral(":u"), unidad);
        ins.bindDate(QStringLiteral(":p"), finDeMes);
        ins.bind(QStringLiteral(":c"), caracteristica.left(3));
        ins.bind(QStringLiteral(":m"), monto);
        ins.exec();
    });
}

QStringList TFrmcargareprogramacionBRaiz::separatedTemplate(const QString& separator) const {
    const QStringList labels = {QStringLiteral("ROL"),        QStringLiteral("FECHA_DESDE"),
                                QStringLiteral("UNIDAD"),     QStringLiteral("FECHA_PAGO"),
                                QStringLiteral("CARACTERISTICA_DE_REPROGRAMACION"),
                                QStringLiteral("MONTO_TOTAL_REPROGRAMACION")};
    const QStringList sample = {QStringLiteral("123-4567"),   QStringLiteral(" "),   QStringLiteral("LOCAL 1"),
                                QStringLiteral("01/01/1900"), QStringLiteral("PDC"), QStringLiteral("150000")};
    return {labels.join(separator), sample.join(separator)};
}

}  // namespace real_estate
