#include "real_estate/loads/TFrmCargaDAvance.h"

#include <QPushButton>

#include "core/db/Database.h"
#include "real_estate/loads/LoadFiles.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"

namespace real_estate {

TFrmCargaDAvance::TFrmCargaDAvance(QWidget* parent)
    : reports::FileLoadWindow(QStringLiteral("Carga Valores Desarrollo Avance Bienes Raices"), parent, 100) {
    setObjectName(QStringLiteral("FrmCargaDAvance"));
    nameControls("Btn_Carga", "", "Btn_Estructura", "", "");
    BtnErrores->setObjectName(QStringLiteral("Btn_Errores"));
    Btn_Carga_Csv->setText(QStringLiteral("&Carga"));
    Btn_Carga_Csv->setToolTip(QStringLiteral("&Carga"));
    Btn_Estru_Csv->setText(QStringLiteral("&Estructura"));
    Btn_Estru_Csv->setToolTip(QStringLiteral("Formato para vigencia de Roles BBRR (Chile)"));
    // Separated files only; the window closes with its close box.
    Btn_Carga_Txt->hide();
    Btn_Estru_Txt->hide();
    BTN_Salir->hide();
}

void TFrmCargaDAvance::loadLine(const Line& line) {
    const QStringList& f = line.fields;
    const QString n = QString::number(line.number);
    const auto error = [&](const QString& what) { Inserta_Errores(what + QStringLiteral(", Linea de archivo: ") + n); };

    if (f.value(0).isEmpty()) return error(QStringLiteral("Datos en blanco"));
    const QString empresa = f.value(0).trimmed().toUpper();
    DM_Variables_Menu().sEmpresa = empresa;
    if (empresa.isEmpty()) return error(QStringLiteral("Codigo de Empresa no puede ser Blanco"));
    const QString cartera = f.value(1).trimmed().toUpper();
    if (cartera.isEmpty()) return error(QStringLiteral("Codigo de Cartera no puede ser Blanco"));
    const QString rol = f.value(2).trimmed().toUpper();
    if (rol.isEmpty()) return error(QStringLiteral("Codigo de Rol no puede ser Blanco"));
    if (!f.value(3).trimmed().isEmpty() && fileDate(f.value(3), true) == core::kNullDate)
        return error(QStringLiteral("Fecha Desde del Master es incorrecta"));
    const QString comuna = f.value(4).trimmed().toUpper();
    if (comuna.isEmpty()) return error(QStringLiteral("Codigo de Comuna es incorrecto"));
    const TDateTime desde = fileDate(f.value(5), true);
    if (desde == core::kNullDate) return error(QStringLiteral("Fecha Desde es incorrecta"));
    // An end that cannot be read counts as none; it is not compared with the start.
    const TDateTime hasta = fileDate(f.value(6), true);
    const QString avance = f.value(7).trimmed().toUpper();
    if (avance.isEmpty()) return error(QStringLiteral("Codigo de Desarro Avance no puede ser Blanco"));
    if (!generalCodeExists(QStringLiteral("DESAVANCE"), avance))
        return error(QStringLiteral("Codigo de Desarro Avance es incorrecto"));
    TDateTime master = core::kNullDate;
    if (!DM_Comun().Existe_Rol_Cartera(empresa, cartera, rol, desde, master))
        return Inserta_Errores(rolNotInForce(line.number, rol, empresa, cartera, f.value(5).trimmed()));

    const QString owner = DM_Variables_Menu().sEmpresa_Usuario;
    writeRow([&](core::Database& db) {
        core::Query del = db.query();
        del.prepare(QStringLiteral("DELETE FROM YQ_SUP_BRAIZ_DAVANCE WHERE Empresa = :e AND Cartera = :c AND Rol = :r"
                                   " AND Fecha_Desde_Master = :m AND Fecha_Desde = :d"));
        del.bind(QStringLiteral(":e"), owner);
        del.bind(QStringLiteral(":c"), cartera);
        del.bind(QStringLiteral(":r"), rol);
        del.bindDate(QStringLiteral(":m"), master);
        del.bindDate(QStringLiteral(":d"), desde);
        del.exec();
        const bool open = hasta == core::kNullDate;
        core::Query ins = db.query();
        ins.prepare(QStringLiteral("INSERT INTO YQ_SUP_BRAIZ_DAVANCE (Empresa, Cartera, Rol, Fecha_Desde_Master, Comuna,"
                                   " Fecha_Desde%1, Desarrollo_Avance) VALUES (:e, :c, :r, :m, :co, :d%2, :a)")
                        .arg(open ? QString() : QStringLiteral(", Fecha_Hasta"), open ? QString() : QStringLiteral(", :h")));
        ins.bind(QStringLiteral(":e"), owner);
        ins.bind(QStringLiteral(":c"), cartera);
        ins.bind(QStringLiteral(":r"), rol);
        ins.bindDate(QStringLiteral(":m"), master);
        ins.bind(QStringLiteral(":co"), comuna);
        ins.bindDate(QStringLiteral(":d"), desde);
        if (!open) ins.bindDate(QStringLiteral(":h"), hasta);
        ins.bind(QStringLiteral(":a"), avance);
        ins.exec();
    });
}

QStringList TFrmCargaDAvance::separatedTemplate(const QString& separator) const {
    const QStringList labels = {QStringLiteral("EMPRESA"),     QStringLiteral("CARTERA"),
                                QStringLiteral("ROL"),         QStringLiteral("FECHA_DESDE_MASTER"),
                                QStringLiteral("COMUNA"),      QStringLiteral("FECHA_DESDE"),
                                QStringLiteral("FECHA_HASTA"), QStringLiteral("DESARROLLO_AVANCE")};
    const QStringList sample = {DM_Variables_Menu().sEmpresa_Usuario, QStringLiteral("VIDA01"),
                                QStringLiteral("00123-00045"),        QStringLiteral(" "),
                                QStringLiteral("13114"),              QStringLiteral("01/01/2024"),
                                QStringLiteral("30/06/2024"),         QStringLiteral("T1")};
    return {labels.join(separator), sample.join(separator)};
}

}  // namespace real_estate
