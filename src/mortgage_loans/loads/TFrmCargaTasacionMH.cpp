#include "mortgage_loans/loads/TFrmCargaTasacionMH.h"

#include <QLineEdit>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "investments/DM_ComunInversiones.h"
#include "mortgage_loans/loads/LoanWrites.h"
#include "session/DM_Variables_Menu.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"

namespace mortgage_loans {

namespace {

const QString kIncorrectos = QStringLiteral(" Datos Incorrectos Valores Campos Adicionales MH ");

}  // namespace

TFrmCargaTasacionMH::TFrmCargaTasacionMH(QWidget* parent)
    : LoanLoadWindow(QStringLiteral("Carga datos Generales, Tasaciones y datos Adicionales M.H."),
                     QStringLiteral("ERRORES EN LECTURA DE DATOS GENERALES Y TASACIONES"), Modes::UpdateOrDeleteAsked,
                     parent) {
    setObjectName(QStringLiteral("FrmCargaTasacionMH"));
}

bool TFrmCargaTasacionMH::acceptsFile(const QString& fileName) {
    if (fileName.endsWith(QLatin1String(".txt")) || fileName.endsWith(QLatin1String(".csv"))) return true;
    core::ui().error(windowTitle(), QStringLiteral("Formato de Archivo Incorrecto: ") + fileName);
    return false;
}

void TFrmCargaTasacionMH::beforeLines(bool) { switches_ = classificationSwitches(); }

void TFrmCargaTasacionMH::loadLine(const Line& line) {
    const QStringList& f = line.fields;
    const auto field = [&](int i) { return f.value(i).trimmed(); };
    const QString n = lineTag(line.number);
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;

    LoadedLoan loan;
    loan.key = {empresa, QStringLiteral("C"), field(1), 0};
    if (!number(f.value(2), loan.key.item)) return addError(QStringLiteral("Lectura Item Omd") + n, QStringLiteral(" Datos Incorrectos "));
    if (!DM_ComunInversiones().Existe_Folio_Item_Compra(empresa, loan.key.transaccion, loan.key.folio, loan.key.item))
        return addError(QStringLiteral("Lectura FOLIO-ITEM") + n, QStringLiteral(" No existe Folio de Compra ") + loan.key.folio +
                                                                 QStringLiteral(" Item ") + itemText(loan.key.item) +
                                                                 QStringLiteral(", Empresa ") + empresa);
    loan.appraisal.fecha = date(f.value(9));
    if (loan.appraisal.fecha == core::kNullDate)
        return addError(QStringLiteral("Lectura Fecha Tasación") + n, QStringLiteral(" Datos Incorrectos de Fecha Tasación "));
    if (!number(f.value(10), loan.appraisal.tasacion1))
        return addError(QStringLiteral("Lectura Tasación") + n, QStringLiteral(" Datos Incorrectos Valores de Tasación "));
    loan.appraisal.moneda = field(11);
    if (!DM_ComunInversiones().Existe_Moneda_Indice(loan.appraisal.moneda))
        return addError(QStringLiteral("Lectura Moneda Tasación") + n, QStringLiteral(" No existe Moneda ") + loan.appraisal.moneda);
    loan.tipoDeudor = field(14);
    if (!inList(QStringLiteral("TIPDEU"), loan.tipoDeudor))
        return addError(QStringLiteral("NO Existe Tipo de Deudor") + n, kIncorrectos);
    loan.finalidad = field(15);
    if (!inList(QStringLiteral("FINALIDAD"), loan.finalidad))
        return addError(QStringLiteral("NO Existe Finalidad") + n, kIncorrectos);
    loan.fechaEscritura = date(f.value(16));
    if (loan.fechaEscritura == core::kNullDate)
        return addError(QStringLiteral("Lectura Fecha Escritura") + n, QStringLiteral(" Datos Incorrectos de Fecha Escritura "));
    if (!number(f.value(17), loan.correlativo))
        return addError(QStringLiteral("Lectura Correlativo Anual") + n, kIncorrectos);
    loan.endoso = field(22);
    if (loan.endoso != QLatin1String("S") && loan.endoso != QLatin1String("N"))
        return addError(QStringLiteral("Lectura Endoso") + n, QStringLiteral(" Debe ser S o N ") + loan.endoso);
    loan.administradora = field(23);
    if (!DM_Ayuda_Tipo_Empresas().Leer_Tipo_Empresa(loan.administradora, QStringLiteral("AMH"), loan.appraisal.fecha))
        return addError(QStringLiteral("Lectura Administradora") + n,
                        QStringLiteral(" Datos Incorrectos para Administradora ") + loan.administradora);
    loan.grupo = field(24);
    if (!inList(QStringLiteral("GRUPOSEMP"), loan.grupo))
        return addError(QStringLiteral("NO Existe Grupo Empresarial") + n, QStringLiteral(" Datos Incorrectos para Grupo Empresarial "));
    loan.tipoCredito = field(18);
    if (!inList(QStringLiteral("TIPCRE"), loan.tipoCredito))
        return addError(QStringLiteral("NO Existe Tipo de Credito") + n, kIncorrectos);

    // Unchecked texts are cut to their columns, as the name and address already are.
    loan.deudor = field(3).left(60);
    loan.credencial = field(4).left(20);
    loan.ubicacion = field(5).left(10);
    loan.direccion = field(6).left(60);
    loan.tipoVivienda = field(7).left(10);
    loan.codigoExterno = field(8).left(20);
    loan.rol = f.value(12).left(10).trimmed();
    loan.notaria = field(19);
    loan.appraisal.observacion1 = field(20).left(60);
    loan.appraisal.observacion2 = field(21).left(60);

    const bool replace = deletesFirst();
    writeRow([&](core::Database& db) {
        writeGeneralData(db, loan, replace);
        writeAppraisal(db, loan.key, loan.appraisal, replace ? AppraisalWrite::Replace : AppraisalWrite::UpdateKeepingSecond);
        writeNotary(db, loan.key, loan.notaria, replace);
        classifyLoan(db, loan.key, switches_, loan.tipoDeudor, loan.tipoCredito);
    });
}

QStringList TFrmCargaTasacionMH::separatedTemplate(const QString& separator) const {
    const QStringList titles{QStringLiteral("EMPRESA"),           QStringLiteral("FOLIO INTERNO"),
                             QStringLiteral("ITEM OMD"),          QStringLiteral("DEUDOR"),
                             QStringLiteral("RUT"),               QStringLiteral("UBICACION GEO"),
                             QStringLiteral("DIRECCION"),         QStringLiteral("TIPO VIVIENDA"),
                             QStringLiteral("CODIGO EXTERNO"),    QStringLiteral("FECHA TASACION "),
                             QStringLiteral("TASACION"),          QStringLiteral("MONEDA TASACION"),
                             QStringLiteral("ROL"),               QStringLiteral("NEMOTECNICO"),
                             QStringLiteral("TIPO DEUDOR"),       QStringLiteral("FINALIDAD"),
                             QStringLiteral("FECHA ESCRITURA"),   QStringLiteral("CORRELATIVO ANUAL"),
                             QStringLiteral("TIPO CREDITO"),      QStringLiteral("NOTARIA"),
                             QStringLiteral("TASADOR 1"),         QStringLiteral("TASADOR 2"),
                             QStringLiteral("ENDOSO"),            QStringLiteral("ADMINISTRADORA"),
                             QStringLiteral("GRUPO EMPRESARIAL"), QStringLiteral("SE DEBE ELIMINAR ESTA FILA DE LOS TITULOS")};
    const QStringList sample{QStringLiteral("CORDILLERA"),
                             QStringLiteral("123456"),
                             QStringLiteral("999"),
                             QStringLiteral("JUAN PEREZ SOTO"),
                             QStringLiteral("12345678"),
                             QStringLiteral("STGO (Segun Codificacion"),
                             QStringLiteral("Calle Principal 123"),
                             QStringLiteral("VIV"),
                             QStringLiteral("SEGUN CADA EMPRESA"),
                             QStringLiteral("31122020"),  // dates as the load reads them
                             QStringLiteral("6000"),
                             QStringLiteral("UF"),
                             QStringLiteral("123-33"),
                             QStringLiteral("1234567890"),
                             QStringLiteral("A"),
                             QStringLiteral("B"),
                             QStringLiteral("30062021"),
                             QStringLiteral("144"),
                             QStringLiteral("FG"),
                             QStringLiteral("NOTARIA DE STGO."),
                             QStringLiteral("5400"),
                             QStringLiteral("5000"),
                             QStringLiteral("S"),
                             QStringLiteral("BESTADO"),
                             QStringLiteral("GRUPO_100")};
    const auto line = [&](const QStringList& values) {
        QString text;
        for (const QString& v : values) text += v + separator;
        return text;
    };
    return {line(titles), line(sample)};
}

}  // namespace mortgage_loans
