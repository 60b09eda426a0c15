#include "real_estate/loads/TFrnCargaValoresVigentes.h"

#include "core/db/Database.h"
#include "real_estate/loads/LoadFiles.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

namespace real_estate {

namespace {

// The file's amounts carry two decimals: a sum is checked at that precision, not in binary, where
// 1000.3 - 200.1 is not 800.2.
bool sameCents(double a, double b) { return qRound64(a * 100) == qRound64(b * 100); }

}  // namespace

TFrnCargaValoresVigentes::TFrnCargaValoresVigentes(QWidget* parent)
    : reports::FileLoadWindow(QStringLiteral("Carga de Valores Vigentes Bienes Raíces (csv)"), parent) {
    setObjectName(QStringLiteral("FrnCargaValoresVigentes"));
}

QList<int> TFrnCargaValoresVigentes::fixedWidths() const { return {10, 10, 11, 8, 11, 11, 11, 10, 10, 11, 10, 1}; }

void TFrnCargaValoresVigentes::loadLine(const Line& line) {
    const QString n = QString::number(line.number);
    QStringList f;
    for (int i = 0; i < 12; ++i) f << line.fields.value(i);
    const QString empresa = f[0].trimmed();
    const QString cartera = f[1].trimmed().left(10);
    const QString rol = f[2].trimmed().left(11);

    if (line.separated && empresa.isEmpty()) return Inserta_Errores(QStringLiteral("Linea: ") + n + QStringLiteral(" Datos en Blanco"));
    const TDateTime vigencia = fileDate(f[3], line.separated);
    if (vigencia == core::kNullDate)
        return Inserta_Errores(QStringLiteral("Lectura Fecha Vigencia ( Linea ") + n +
                               QStringLiteral(") Datos Incorrectos de Fecha Vigencia "));
    lastDate_ = vigencia;

    const auto amountError = [&](const char* what) {
        Inserta_Errores(QStringLiteral("Lectura %1 ( Linea ").arg(QLatin1String(what)) + n +
                        QStringLiteral(") Datos Incorrectos Valores Vigentes "));
    };
    double costo = 0, depreciacion = 0, contable = 0, provision = 0, iva = 0, final = 0, copro = 0;
    if (!fileAmount(f[4], costo)) return amountError("Costo Actualizado");
    if (!fileAmount(f[5], depreciacion)) return amountError("Depreciacion");
    if (!fileAmount(f[6], contable)) return amountError("Valor Contable");
    if (!sameCents(contable, costo - depreciacion))
        return Inserta_Errores(QStringLiteral("Lectura ROL ( Linea ") + n + QStringLiteral(")") +
                               QStringLiteral(" Valor Contable :") + amountText(contable) + QStringLiteral(" No Corresponde ") +
                               QStringLiteral(" Empresa :") + empresa + QStringLiteral(" Cartera :") + cartera +
                               QStringLiteral(" Fecha Desde :") + dateText(dFecha_Desde));
    if (!fileAmount(f[7], provision)) return amountError("Provision");
    if (!fileAmount(f[8], iva)) return amountError("Iva Credito");
    if (!fileAmount(f[9], final)) return amountError("Valor Final");
    if (!sameCents(final, contable - provision + iva))
        return Inserta_Errores(QStringLiteral("Lectura Rol ( Linea ") + n + QStringLiteral(") Datos Incorrectos Valor Final "));
    if (!fileAmount(f[10], copro)) return amountError("Copropietaria");

    if (!DM_Comun().Existe_Rol_Cartera(empresa, cartera, rol, vigencia, dFecha_Desde))
        return Inserta_Errores(rolNotInForce(line.number, rol, empresa, cartera, dateText(dFecha_Desde)));
    const QString prohibicion = line.separated ? f[11].trimmed().left(2) : f[11].left(1);
    writeRow([&](core::Database& db) {
        core::Query del = db.query();
        del.prepare(QStringLiteral(
            "DELETE FROM YQ_SUP_BRAIZ_DAT WHERE Cartera = :c AND Rol = :r AND Fecha_Desde = :d AND Fecha_Vigencia = :v"));
        del.bind(QStringLiteral(":c"), cartera);
        del.bind(QStringLiteral(":r"), rol);
        del.bindDate(QStringLiteral(":d"), dFecha_Desde);
        del.bindDate(QStringLiteral(":v"), vigencia);
        del.exec();
        core::Query ins = db.query();
        ins.prepare(QStringLiteral(
            "INSERT INTO YQ_SUP_BRAIZ_DAT (Cartera, Rol, Fecha_Vigencia, Costo_Actualizado, Depreciacion_Acumu,"
            " Valor_Contable, Provision, Iva_Credito, Valor_Final, Copropietaria, Prohibicion_Gravamen, Fecha_Desde)"
            " VALUES (:c, :r, :v, :costo, :dep, :contable, :prov, :iva, :final, :copro, :prohib, :d)"));
        ins.bind(QStringLiteral(":c"), cartera);
        ins.bind(QStringLiteral(":r"), rol);
        ins.bindDate(QStringLiteral(":v"), vigencia);
        ins.bind(QStringLiteral(":costo"), costo);
        ins.bind(QStringLiteral(":dep"), depreciacion);
        ins.bind(QStringLiteral(":contable"), contable);
        ins.bind(QStringLiteral(":prov"), provision);
        ins.bind(QStringLiteral(":iva"), iva);
        ins.bind(QStringLiteral(":final"), final);
        ins.bind(QStringLiteral(":copro"), copro);
        ins.bind(QStringLiteral(":prohib"), prohibicion);
        ins.bindDate(QStringLiteral(":d"), dFecha_Desde);
        ins.exec();
    });
}

void TFrnCargaValoresVigentes::afterLines(bool separated) {
    Q_UNUSED(separated);
    try {
        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        q.prepare(QStringLiteral(
            "SELECT b.Empresa, b.Cartera, b.Rol FROM YQ_SUP_BRAIZ b WHERE b.Fecha_Desde <= :f"
            " AND (b.Fecha_Hasta IS NULL OR b.Fecha_Hasta >= :f2) AND NOT EXISTS (SELECT 1 FROM YQ_SUP_BRAIZ_DAT d"
            " WHERE d.Fecha_Vigencia = :f3 AND d.Cartera = b.Cartera AND d.Rol = b.Rol AND d.Fecha_Desde = b.Fecha_Desde)"
            " ORDER BY b.Empresa, b.Cartera, b.Rol"));
        q.bindDate(QStringLiteral(":f"), lastDate_);
        q.bindDate(QStringLiteral(":f2"), lastDate_);
        q.bindDate(QStringLiteral(":f3"), lastDate_);
        q.exec();
        while (q.next())
            Inserta_Errores(QStringLiteral("Lectura ROL  ADVERTENCIA, ROL :") + q.asString(2).trimmed() +
                            QStringLiteral(" Vigente y No Cargado ") + QStringLiteral(" Empresa :") + q.asString(0).trimmed() +
                            QStringLiteral(" Cartera :") + q.asString(1).trimmed());
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    lastDate_ = core::kNullDate;
}

QStringList TFrnCargaValoresVigentes::separatedTemplate(const QString& separator) const {
    const QStringList labels = {QStringLiteral("EMPRESA   "), QStringLiteral("CARTERA   "), QStringLiteral("ROL        "),
                                QStringLiteral("FEC. VIG"),   QStringLiteral("COSTO ACT."), QStringLiteral("DEPRECIAC."),
                                QStringLiteral("VALOR CON."), QStringLiteral("PROVISION "), QStringLiteral("IVA CRED. "),
                                QStringLiteral("VALOR FIN."), QStringLiteral("COPROPIET."), QStringLiteral("PROHIB/GRAV")};
    // 1000 - 200 = 800; 800 - 50 + 19 = 769: the sample passes both sums.
    const QStringList sample = {DM_Variables_Menu().sEmpresa_Usuario, QStringLiteral("VIDA"), QStringLiteral("123-4567"),
                                QStringLiteral("31/12/2016"), QStringLiteral("00001000"), QStringLiteral("00000200"),
                                QStringLiteral("00000800"), QStringLiteral("00000050"), QStringLiteral("00000019"),
                                QStringLiteral("00000769"), QStringLiteral("00000000"), QStringLiteral("N")};
    return {labels.join(separator), sample.join(separator)};
}

QStringList TFrnCargaValoresVigentes::fixedTemplate() const {
    const QString labels = QStringLiteral(
        "EMPRESA(10)  CARTERA(10)  ROL(11)    FEC. VIG(8)  COSTO ACT.(11)  DEPRECIAC.(11)  VALOR CON.(11)  "
        "PROVISION (10)  IVA CRED.(10)  VALOR FIN.(11)  COPROPIET.(10)  PROHIB/GRAV(1)  ");
    const QList<int> widths = fixedWidths();
    const QStringList values = {DM_Variables_Menu().sEmpresa_Usuario, QStringLiteral("VIDA"), QStringLiteral("123-4567"),
                                QStringLiteral("31122016"), QStringLiteral("1000"), QStringLiteral("200"),
                                QStringLiteral("800"), QStringLiteral("50"), QStringLiteral("19"),
                                QStringLiteral("769"), QStringLiteral("0"), QStringLiteral("N")};
    QString sample;
    for (int i = 0; i < widths.size(); ++i) {
        const bool amount = i >= 4 && i <= 10;
        const QString v = values[i].left(widths[i]);
        sample += amount ? v.rightJustified(widths[i], QLatin1Char('0')) : v.leftJustified(widths[i], QLatin1Char(' '));
    }
    return {labels, sample};
}

}  // namespace real_estate
