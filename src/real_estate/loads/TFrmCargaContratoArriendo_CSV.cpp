#include "real_estate/loads/TFrmCargaContratoArriendo_CSV.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "real_estate/loads/LoadFiles.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/lookups/DM_Ayuda_Monedas.h"
#include "session/tools/ValRut.h"

namespace real_estate {

namespace {

bool validCurrency(const QString& code) {
    return DM_Ayuda_Monedas().Existe_moneda(code, QStringLiteral("I")) ||
           DM_Ayuda_Monedas().Existe_moneda(code, QStringLiteral("M"));
}

bool validRut(const QString& rut) {
    TValRut check;
    check.DialogoError = TValRut::MessageKind::Error;
    check.SonidoError = false;
    check.AvisarRutCorrecto = false;
    check.DCaption = rut;
    return check.Execute();
}

// The sample contract of both templates, its dates and amount as each form writes them.
QStringList sampleContract(const QString& desde, const QString& hasta, const QString& monto) {
    return {DM_Variables_Menu().sEmpresa_Usuario,
            QStringLiteral("VIDA"),
            QStringLiteral("123-4567"),
            QStringLiteral("LOCAL 1"),
            desde,
            hasta,
            monto,
            QStringLiteral("UF"),
            QStringLiteral("COMERCIAL SUR LTDA"),
            QStringLiteral("76086428-5"),
            QStringLiteral("AR"),
            QStringLiteral("6810"),
            QStringLiteral("NR")};
}

}  // namespace

TFrmCargaContratoArriendo_CSV::TFrmCargaContratoArriendo_CSV(QWidget* parent)
    : reports::FileLoadWindow(QStringLiteral("Carga de Contrato de Arriendo Bienes Raíces (csv)"), parent, 120) {
    setObjectName(QStringLiteral("FrmCargaContratoArriendo_CSV"));
    nameControls("BitBtn1", "BitBtn2", "BtnTXT", "BitBtn3", "f");
}

QList<int> TFrmCargaContratoArriendo_CSV::fixedWidths() const { return {10, 10, 11, 30, 8, 8, 11, 15, 60, 20, 2, 6, 2}; }

void TFrmCargaContratoArriendo_CSV::loadLine(const Line& line) {
    const bool sep = line.separated;
    const QString n = QString::number(line.number);
    QStringList f;
    for (int i = 0; i < 13; ++i) {
        const QString text = line.fields.value(i).trimmed();
        // The fixed form upper-cases its texts but the activity code; the separated one the relation only.
        f << ((sep ? i == 12 : i != 11) ? text.toUpper() : text);
    }
    // Cut to the columns here so that the delete finds what an earlier load inserted.
    const QString empresa = f[0];
    const QString cartera = f[1].left(10);
    const QString rol = f[2].left(11);
    const QString unidad = f[3].left(30);
    const QString &tipo = f[10], &actividad = f[11], &relacion = f[12];
    const auto sepError = [&](const QString& what) { Inserta_Errores(QStringLiteral(" Linea: ") + n + what); };
    const auto fixedError = [&](const QString& what, const QString& tail) {
        Inserta_Errores(QStringLiteral("Lectura ") + what + QStringLiteral(" ( Línea ") + n + QStringLiteral(") ") + tail);
    };

    if (sep && empresa.isEmpty()) return Inserta_Errores(QStringLiteral("Linea: ") + n + QStringLiteral(" Datos en Blanco"));
    if (!sep && unidad.isEmpty()) return fixedError(QStringLiteral("Unidad"), QStringLiteral("Datos no pueden ser Blanco "));
    const TDateTime desde = fileDate(line.fields.value(4), sep);
    if (desde == core::kNullDate)
        return sep ? sepError(QStringLiteral(" Fecha Desde invalida ") + quoted(line.fields.value(4)))
                   : fixedError(QStringLiteral("Fecha Desde"), QStringLiteral("Datos Incorrectos de Fecha Contrato "));
    // Optional in the separated form, where an absent end is stored as the null date.
    const TDateTime hasta = fileDate(line.fields.value(5), sep);
    if (!sep && hasta == core::kNullDate)
        return fixedError(QStringLiteral("Fecha Hasta"), QStringLiteral("Datos Incorrectos de Fecha Contrato "));
    double monto = 0;
    if (!fileAmount(line.fields.value(6), monto))
        return sep ? sepError(QStringLiteral(" Monto Total Contrato  invalido ") + quoted(line.fields.value(6)))
                   : fixedError(QStringLiteral("Monto Contrato"), QStringLiteral("Datos Incorrectos Valores de Contrato "));

    TDateTime master = core::kNullDate;
    if (!f[7].isEmpty() && !validCurrency(f[7]))
        return sep ? sepError(QStringLiteral(" Codigo de Moneda  invalido ") + quoted(line.fields.value(7)))
                   : fixedError(QStringLiteral("Moneda Contrato"), QStringLiteral("Datos Incorrectos Moneda de Contrato "));
    if (sep && !validRut(f[9]))
        return sepError(QStringLiteral(" Rut Arrendador  invalido para Arrendador ") + quoted(line.fields.value(8)));
    if (!tipo.isEmpty() && !generalCodeExists(QStringLiteral("TIPCONB13"), tipo))
        return sepError(QStringLiteral(" Codigo de Tipo de Contrato no Existe ") + quoted(tipo));
    if (!actividad.isEmpty() && !(sep && actividad == QLatin1String("0")) &&
        !generalCodeExists(QStringLiteral("ACT-ECONOM"), actividad))
        return sepError(QStringLiteral(" Codigo Actividad Economica no Existe ") + quoted(actividad));
    if (!relacion.isEmpty() && !generalCodeExists(QStringLiteral("RELACBZ"), relacion))
        return sepError(QStringLiteral(" Codigo Relacion no Existe ") + quoted(relacion));
    if (!DM_Comun().Existe_Rol_Cartera(empresa, cartera, rol, desde, master))
        return sep ? sepError(QStringLiteral(" No vigente para la fecha de carga  ") + quoted(rol))
                   : Inserta_Errores(QStringLiteral("Lectura ROL ( Línea ") + n + QStringLiteral(")") +
                                     QStringLiteral(" ROL :") + rol + QStringLiteral(" Unidad :") + unidad +
                                     QStringLiteral(" No vigente para la fecha de carga ") + QStringLiteral(" Empresa :") +
                                     empresa + QStringLiteral(" Cartera :") + cartera + QStringLiteral(" Fecha Desde :") +
                                     dateText(desde));
    if (sep) dFecha_Desde_Master = master;
    if (hasta > core::kNullDate && hasta < desde)
        return sep ? sepError(QStringLiteral(" Se detecto Fecha_Desde  mayor a Fecha Hasta "))
                   : Inserta_Errores(QStringLiteral("Lectura ROL ( Línea ") + n + QStringLiteral(")") +
                                     QStringLiteral(" Se detectó Fecha Desde ") + dateText(desde) +
                                     QStringLiteral(" Mayor a Fecha Hasta ") + dateText(hasta) + QStringLiteral(" ROL :") + rol +
                                     QStringLiteral(" Empresa :") + empresa + QStringLiteral(" Cartera :") + cartera +
                                     QStringLiteral(" Fecha Desde (Master) :") + dateText(master));

    writeRow([&](core::Database& db) {
        core::Query del = db.query();
        del.prepare(QStringLiteral("DELETE FROM YQ_SUP_BRAIZ_CONTRATO WHERE Cartera = :c AND Rol = :r AND Unidad = :u"
                                   " AND Fecha_Desde = :d AND Fecha_Desde_Con = :dc"));
        del.bind(QStringLiteral(":c"), cartera);
        del.bind(QStringLiteral(":r"), rol);
        del.bind(QStringLiteral(":u"), unidad);
        del.bindDate(QStringLiteral(":d"), master);
        del.bindDate(QStringLiteral(":dc"), desde);
        del.exec();
        core::Query ins = db.query();
        ins.prepare(QStringLiteral(
            "INSERT INTO YQ_SUP_BRAIZ_CONTRATO (Cartera, Rol, Fecha_Desde, Fecha_Desde_Con, Fecha_Hasta_Con, Monto_Contrato,"
            " Moneda, Nombre_Arrendatario_Deudor, Rut_Arrendatario_Deudor, Unidad, Tipo_Contrato,"
            " Codigo_Actividad_Economica, Relacion)"
            " VALUES (:c, :r, :d, :dc, :hc, :monto, :moneda, :nombre, :rut, :u, :tipo, :act, :rel)"));
        ins.bind(QStringLiteral(":c"), cartera);
        ins.bind(QStringLiteral(":r"), rol);
        ins.bindDate(QStringLiteral(":d"), master);
        ins.bindDate(QStringLiteral(":dc"), desde);
        ins.bindDate(QStringLiteral(":hc"), hasta);
        ins.bind(QStringLiteral(":monto"), monto);
        ins.bind(QStringLiteral(":moneda"), f[7].left(15));
        ins.bind(QStringLiteral(":nombre"), f[8].left(60));
        ins.bind(QStringLiteral(":rut"), sep ? f[9] : f[9].left(20));
        ins.bind(QStringLiteral(":u"), unidad);
        ins.bind(QStringLiteral(":tipo"), tipo.left(2));
        ins.bind(QStringLiteral(":act"), actividad.left(10));
        ins.bind(QStringLiteral(":rel"), relacion.left(2));
        ins.exec();
    });
}

QStringList TFrmCargaContratoArriendo_CSV::separatedTemplate(const QString& separator) const {
    const QStringList labels = {QStringLiteral("EMPRESA   "),
                                QStringLiteral("CARTERA   "),
                                QStringLiteral("ROL"),
                                QStringLiteral("Unidad"),
                                QStringLiteral("FEC.DESD"),
                                QStringLiteral("FEC.HAST"),
                                QStringLiteral("MONTO CONT."),
                                QStringLiteral("MONEDA"),
                                QStringLiteral("NOMBRE ARRENDATARIO DEUDOR"),
                                QStringLiteral("RUT ARRENDATARIO DEUDOR"),
                                QStringLiteral("TIPO CONTRATO"),
                                QStringLiteral("CODIGO ACTIVIDAD ECONOMICA"),
                                QStringLiteral("RELACION")};
    const QStringList sample =
        sampleContract(QStringLiteral("01/01/2016"), QStringLiteral("31/12/2028"), QStringLiteral("1000"));
    return {labels.join(separator), sample.join(separator)};
}

QStringList TFrmCargaContratoArriendo_CSV::fixedTemplate() const {
    const QString labels = QStringLiteral(
        "EMPRESA  CARTERA    ROL        Unidad   FEC.DESDFEC.HASTMONTO CONT.MONEDANOMBRE ARRENDATARIO DEUDOR"
        "RUT ARRENDATARIO DEUDORTIPO CONTRATOCODIGO ACTIVIDAD ECONOMICARELACION");
    const QList<int> widths = fixedWidths();
    const QStringList values =
        sampleContract(QStringLiteral("01012016"), QStringLiteral("31122028"), QStringLiteral("00000001000"));
    QString sample;
    for (int i = 0; i < widths.size(); ++i) sample += values[i].left(widths[i]).leftJustified(widths[i]);
    return {labels, sample};
}

}  // namespace real_estate
