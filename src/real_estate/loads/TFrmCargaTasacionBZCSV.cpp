#include "real_estate/loads/TFrmCargaTasacionBZCSV.h"

#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "real_estate/loads/LoadFiles.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

namespace real_estate {

TFrmCargaTasacionBZCSV::TFrmCargaTasacionBZCSV(QWidget* parent)
    : reports::FileLoadWindow(QStringLiteral("Carga Tasaciones de Bienes Raices"), parent) {
    setObjectName(QStringLiteral("FrmCargaTasacionBZCSV"));
    nameControls("BitBtn1", "BitBtn2", "BtnTXT", "BitBtn3", "");
}

QList<int> TFrmCargaTasacionBZCSV::fixedWidths() const { return {10, 10, 11, 8, 8, 11, 11, 40, 40, 8, 8}; }

void TFrmCargaTasacionBZCSV::beforeLines(bool separated) {
    Q_UNUSED(separated);
    asked_ = false;
    writing_ = true;
}

bool TFrmCargaTasacionBZCSV::mayWrite(const QString& cartera, const QString& rol, TDateTime master, TDateTime desde) {
    if (!writing_) return false;
    if (asked_) return true;
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral(
        "SELECT MAX(Fecha_Desde) FROM YQ_SUP_BRAIZ_TAS WHERE Cartera = :c AND Rol = :r AND Fecha_Desde_Master = :m"));
    q.bind(QStringLiteral(":c"), cartera);
    q.bind(QStringLiteral(":r"), rol);
    q.bindDate(QStringLiteral(":m"), master);
    q.exec();
    if (!q.next() || q.isNull(0) || q.asDate(0) <= desde) return true;
    asked_ = true;
    writing_ = core::ui().question(
        QStringLiteral("Tasaciones (Bien Raiz)"),
        QStringLiteral("Existen tasaciones con fecha de vigencia mayor o igual a la fecha del Archivo  desea continuar con la carga? "),
        false);
    return writing_;
}

void TFrmCargaTasacionBZCSV::loadLine(const Line& line) {
    const bool sep = line.separated;
    const QString n = QString::number(line.number);
    QStringList f;
    for (int i = 0; i < 11; ++i) f << line.fields.value(i);
    // Cut to the columns here so that the delete finds what an earlier load inserted.
    const QString empresa = f[0].trimmed();
    const QString cartera = f[1].trimmed().left(10);
    const QString rol = f[2].trimmed().left(11);
    const auto sepError = [&](const QString& what, const QString& field) {
        Inserta_Errores(QStringLiteral(" Linea: ") + n + what + quoted(field));
    };
    const auto fixedError = [&](const QString& what, const QString& tail) {
        Inserta_Errores(QStringLiteral("Lectura ") + what + QStringLiteral(" ( Línea ") + n + QStringLiteral(") ") + tail);
    };

    if (sep && empresa.isEmpty()) return Inserta_Errores(QStringLiteral("Linea: ") + n + QStringLiteral(" Datos en Blanco"));
    const TDateTime desde = fileDate(f[3], sep);
    if (desde == core::kNullDate)
        return sep ? sepError(QStringLiteral(" Fecha Tasacion Desde invalida "), f[3])
                   : fixedError(QStringLiteral("Fecha Desde"), QStringLiteral("Datos Incorrectos de Fecha Tasación "));
    const TDateTime hasta = fileDate(f[4], sep);  // optional: unreadable counts as absent
    double tasacion1 = 0, tasacion2 = 0;
    if (!fileAmount(f[5], tasacion1))
        return sep ? sepError(QStringLiteral(" Monto Tasacion 1  invalido "), f[5])
                   : fixedError(QStringLiteral("Tasacion 1"), QStringLiteral("Datos Incorrectos Valores de Tasación "));
    if (!fileAmount(f[6], tasacion2))
        return sep ? sepError(QStringLiteral(" Monto Tasacion 2  invalido "), f[6])
                   : fixedError(QStringLiteral("Tasacion 2"), QStringLiteral("Datos Incorrectos Valores de Tasación "));
    const TDateTime fechaTas1 = fileDate(f[9], sep);
    if (fechaTas1 == core::kNullDate)
        return sep ? sepError(QStringLiteral(" Fecha Tasacion Tasacion 1 invalida "), f[9])
                   : fixedError(QStringLiteral("Fecha Tasacion 1"), QStringLiteral("Datos Incorrectos de Fecha Tasación "));
    const TDateTime fechaTas2 = fileDate(f[10], sep);

    TDateTime master = core::kNullDate;
    if (!DM_Comun().Existe_Rol_Cartera(empresa, cartera, rol, desde, master))
        return sep ? Inserta_Errores(QStringLiteral(" Linea: ") + n + QStringLiteral(" ROL No vigente para la fecha de carga"))
                   : Inserta_Errores(QStringLiteral("Lectura ROL ( Línea ") + n + QStringLiteral(")") + QStringLiteral(" ROL :") +
                                     rol + QStringLiteral(" No vigente para la fecha de carga ") +
                                     QStringLiteral(" Empresa :") + empresa + QStringLiteral(" Cartera :") + cartera +
                                     QStringLiteral(" Fecha Desde :") + dateText(desde));
    if (hasta != core::kNullDate && hasta < desde)
        return sep ? Inserta_Errores(QStringLiteral(" Linea: ") + n + QStringLiteral(" ROL Se detectó Fecha Desde Mayor a Fecha Hasta"))
                   : Inserta_Errores(QStringLiteral("Lectura ROL ( Línea ") + n + QStringLiteral(")") +
                                     QStringLiteral(" Se detectó Fecha Desde ") + dateText(desde) +
                                     QStringLiteral(" Mayor a Fecha Hasta ") + dateText(hasta) + QStringLiteral(" ROL :") + rol +
                                     QStringLiteral(" Empresa :") + empresa + QStringLiteral(" Cartera :") + cartera +
                                     QStringLiteral(" Fecha Desde (Master) :") + dateText(master));

    if (!mayWrite(cartera, rol, master, desde)) return;
    const QString tasador1 = f[7].trimmed().left(40);
    const QString tasador2 = f[8].trimmed().left(40);
    writeRow([&](core::Database& db) {
        core::Query del = db.query();
        del.prepare(QStringLiteral("DELETE FROM YQ_SUP_BRAIZ_TAS WHERE Cartera = :c AND Rol = :r"
                                   " AND Fecha_Desde_Master = :m AND Fecha_Desde = :d"));
        del.bind(QStringLiteral(":c"), cartera);
        del.bind(QStringLiteral(":r"), rol);
        del.bindDate(QStringLiteral(":m"), master);
        del.bindDate(QStringLiteral(":d"), desde);
        del.exec();
        // The optional dates stay out of the insert when absent, so their columns stay empty.
        QStringList columns = {QStringLiteral("Cartera"), QStringLiteral("Rol"), QStringLiteral("Fecha_Desde")};
        if (hasta != core::kNullDate) columns << QStringLiteral("Fecha_Hasta");
        columns << QStringLiteral("Tasacion_1") << QStringLiteral("Tasacion_2") << QStringLiteral("Nombre_Tasador_1")
                << QStringLiteral("Nombre_Tasador_2") << QStringLiteral("Fecha_Tasacion_1");
        if (fechaTas2 != core::kNullDate) columns << QStringLiteral("Fecha_Tasacion_2");
        columns << QStringLiteral("Fecha_Desde_Master");
        QStringList params;
        for (const QString& c : columns) params << QLatin1Char(':') + c;
        core::Query ins = db.query();
        ins.prepare(QStringLiteral("INSERT INTO YQ_SUP_BRAIZ_TAS (%1) VALUES (%2)")
                        .arg(columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
        ins.bind(QStringLiteral(":Cartera"), cartera);
        ins.bind(QStringLiteral(":Rol"), rol);
        ins.bindDate(QStringLiteral(":Fecha_Desde"), desde);
        if (hasta != core::kNullDate) ins.bindDate(QStringLiteral(":Fecha_Hasta"), hasta);
        ins.bind(QStringLiteral(":Tasacion_1"), tasacion1);
        ins.bind(QStringLiteral(":Tasacion_2"), tasacion2);
        ins.bind(QStringLiteral(":Nombre_Tasador_1"), tasador1);
        ins.bind(QStringLiteral(":Nombre_Tasador_2"), tasador2);
        ins.bindDate(QStringLiteral(":Fecha_Tasacion_1"), fechaTas1);
        if (fechaTas2 != core::kNullDate) ins.bindDate(QStringLiteral(":Fecha_Tasacion_2"), fechaTas2);
        ins.bindDate(QStringLiteral(":Fecha_Desde_Master"), master);
        ins.exec();
    });
}

QStringList TFrmCargaTasacionBZCSV::separatedTemplate(const QString& separator) const {
    const QStringList labels = {QStringLiteral("EMPRESA"),          QStringLiteral("CARTERA"),
                                QStringLiteral("ROL"),              QStringLiteral("FEC.DESDE"),
                                QStringLiteral("FEC.HASTA"),        QStringLiteral("TASACION 1"),
                                QStringLiteral("TASACION 2"),       QStringLiteral("NOMBRE TASADOR 1"),
                                QStringLiteral("NOMBRE TASADOR 2"), QStringLiteral("FEC.TAS1"),
                                QStringLiteral("FEC.TAS2")};
    const QString date = QStringLiteral("31/12/2016");
    const QString tasador = QStringLiteral("JUAN PEREZ");
    const QStringList sample = {DM_Variables_Menu().sEmpresa_Usuario, QStringLiteral("VIDA"), QStringLiteral("123-4567"),
                                date, date, QStringLiteral("00001000"), QStringLiteral("00001000"), tasador, tasador,
                                date, date};
    return {labels.join(separator), sample.join(separator)};
}

QStringList TFrmCargaTasacionBZCSV::fixedTemplate() const {
    const QString labels = QStringLiteral("EMPRESA   ") + QStringLiteral("CARTERA   ") + QStringLiteral("ROL        ") +
                           QStringLiteral("FEC.DESDE") + QStringLiteral("FEC.HASTA") + QStringLiteral("TASACION 1 ") +
                           QStringLiteral("TASACION 2 ") + QStringLiteral("NOMBRE TASADOR 1").leftJustified(40) +
                           QStringLiteral("NOMBRE TASADOR 2").leftJustified(40) + QStringLiteral("FEC.TAS1") +
                           QStringLiteral("FEC.TAS2");
    const QString date = QStringLiteral("31122016");
    const QString tasador = QStringLiteral("JUAN PEREZ").leftJustified(40);
    const QString sample = DM_Variables_Menu().sEmpresa_Usuario.left(10).leftJustified(10) +
                           QStringLiteral("VIDA").leftJustified(10) + QStringLiteral("123-4567").leftJustified(11) + date +
                           date + QStringLiteral("00000001000") + QStringLiteral("00000001000") + tasador + tasador + date +
                           date;
    return {labels, sample};
}

}  // namespace real_estate
