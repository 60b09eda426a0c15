#include "circular1835/b7/DerivativeEntryDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "circular1835/b2/registers/ValuesRegisterSupport.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Ayuda_Empresas_Holding.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "session/lookups/DM_Paises.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"
#include "session/tools/ValRut.h"

namespace circular1835::b7 {

using session::reg::refuse;

DerivativeEntryDialog::DerivativeEntryDialog(const char* objectName, const QString& caption,
                                             TDateTime fechaCierre, const Naming& naming, QWidget* parent)
    : RegisterEntryDialog(objectName, caption, parent), fecha_(fechaCierre), naming_(naming) {
    using session::fields::dateField;
    using session::fields::numberField;
    Ed_Objetivo_Contrato = codeList("Ed_Objetivo_Contrato", naming.objetivo);
    Ed_Tipo_Operacion = codeList("Ed_Tipo_Operacion", naming.operacion);
    Ed_Folio_Operacion =
        numberField(this, QStringLiteral("Ed_Folio_Operacion"), QStringLiteral("Folio Operación"));
    Ed_Folio_Operacion->setMaxLength(10);
    Ed_Item_Operacion =
        numberField(this, QStringLiteral("Ed_Item_Operacion"), QStringLiteral("Item Operación"));
    Ed_Item_Operacion->setMaxLength(3);
    Ed_Fecha_Operacion =
        dateField(this, QStringLiteral("Ed_Fecha_Operacion"), QStringLiteral("Fecha Operación"));
    Ed_Fecha_Vencimiento =
        dateField(this, QStringLiteral("Ed_Fecha_Vencimiento"), QStringLiteral("Fecha Vencimiento"));

    Ed_Contraparte = codeList("Ed_Contraparte", QStringLiteral("Contraparte"));
    Ed_Nombre = fixedText("Ed_Nombre");
    Ed_Nacionalidad = fixedText("Ed_Nacionalidad");
    Ed_Relacionado = fixedText("Ed_Relacionado");
    // The columns hold 20 characters: longer text is refused by the box itself.
    Ed_Rut_Contraparte = upperText("Ed_Rut_Contraparte", 20);
    Ed_Lei_Contraparte = upperText("Ed_Lei_Contraparte", 20);
    Ed_Tipo_Contraparte = codeList("Ed_Tipo_Contraparte", QStringLiteral("Tipo Contraparte"));
    Ed_Tipo_Contrato = codeList("Ed_Tipo_Contrato", QStringLiteral("Tipo Contrato"));

    Ed_Monto_Activo_Margen = amount("Ed_Monto_Activo_Margen", QStringLiteral("Monto Activo en Margen"));
    Ed_Monto_Activo = amount("Ed_Monto_Activo", QStringLiteral("Monto Activo (M$)"));
    Ed_Monto_Pasivo = amount("Ed_Monto_Pasivo", QStringLiteral("Monto Pasivo (M$)"));
    Ed_Resultados = amount("Ed_Resultados", QStringLiteral("Resultados realizados (M$)"));
    if (naming.notionals) {
        Ed_Nocional_Larga = amount("Ed_Nocional_Larga", QStringLiteral("Nocional Posicion Larga"));
        Ed_Nocional_Corta = amount("Ed_Nocional_Corta", QStringLiteral("Nocional Posicion Corta"));
    }

    Ed_Clasif_Riesgo = codeList("Ed_Clasif_Riesgo", QStringLiteral("Clasificación de Riesgo"), 15);
    Ed_Activo_Respalda = fixedText("Ed_Activo_Respalda");
    Ed_Nombre_Fondo = fixedText("Ed_Nombre_Fondo");
    Ed_Nombre_Cartera = fixedText("Ed_Nombre_Cartera");
    Ed_Origen_Informacion = upperText("Ed_Origen_Informacion", 30);
    Ed_TSA = codeList("Ed_TSA", QStringLiteral("TSA"));
    Ed_Metodo_Valoriz = codeList("Ed_Metodo_Valoriz", QStringLiteral("Metodo Clasif. Valorizacion"));
    Ed_Compensacion = codeList("Ed_Compensacion", QStringLiteral("Compensacion Bilateral"));
    Ed_Tipo_Documentacion = codeList("Ed_Tipo_Documentacion", QStringLiteral("Tipo Documentacion"));
    Ed_Anexo_Garantia = codeList("Ed_Anexo_Garantia", QStringLiteral("Anexo Garantia"));
    Ed_Identificador_Garantia = upperText("Ed_Identificador_Garantia", 14);

    const std::pair<const char*, QWidget*> bound[] = {
        {"OBJETIVO_CONTRATO", Ed_Objetivo_Contrato},
        {"TIPO_OPERACION", Ed_Tipo_Operacion},
        {"FOLIO_OPERACION", Ed_Folio_Operacion},
        {"ITEM_OPERACION", Ed_Item_Operacion},
        {"FECHA_OPERACION", Ed_Fecha_Operacion},
        {"FECHA_VENCIMIENTO", Ed_Fecha_Vencimiento},
        {"CONTRAPARTE", Ed_Contraparte},
        {"NOMBRE", Ed_Nombre},
        {"NACIONALIDAD", Ed_Nacionalidad},
        {"RELACIONADO", Ed_Relacionado},
        {"RUT_CONTRAPARTE_NACIONAL", Ed_Rut_Contraparte},
        {"LEI_CONTRAPARTE_EXTRANJERA", Ed_Lei_Contraparte},
        {"TIPO_CONTRAPARTE", Ed_Tipo_Contraparte},
        {"TIPO_CONTRATO", Ed_Tipo_Contrato},
        {"MONTO_ACTIVO_MARGEN", Ed_Monto_Activo_Margen},
        {"MONTO_ACTIVO", Ed_Monto_Activo},
        {"MONTO_PASIVO", Ed_Monto_Pasivo},
        {"EFECTOS_RESULTADOS", Ed_Resultados},
        {"NOCIONAL_POSICION_LARGA", Ed_Nocional_Larga},
        {"NOCIONAL_POSICION_CORTA", Ed_Nocional_Corta},
        {"CLASIF_RIESGO", Ed_Clasif_Riesgo},
        {"ACT_RESPALDA_RES", Ed_Activo_Respalda},
        {"NOMBRE_DEL_FONDO", Ed_Nombre_Fondo},
        {"NOMBRE_CARTERA", Ed_Nombre_Cartera},
        {"ORIGEN_INFORMACION", Ed_Origen_Informacion},
        {"TSA", Ed_TSA},
        {"METOD_CLASIF_VALORIZ_EEFF", Ed_Metodo_Valoriz},
        {"CM_COMPENSACION_BILATERAL", Ed_Compensacion},
        {"TIPO_DOCUMENTACION", Ed_Tipo_Documentacion},
        {"ANEXO_GARANTIA", Ed_Anexo_Garantia},
        {"IDENTIFICADOR_GARANTIA", Ed_Identificador_Garantia},
    };
    for (const auto& [column, control] : bound)
        if (control)
            campos_.add(QString::fromLatin1(column), control);

    connect(Ed_Contraparte, &QComboBox::activated, this, &DerivativeEntryDialog::Ed_ContraparteCloseUp);
}

QComboBox* DerivativeEntryDialog::codeList(const char* name, const QString& kind, int maxLength) {
    QComboBox* box = kind.isEmpty() ? session::reg::lookupField(this, QString::fromLatin1(name))
                                    : session::reg::lookupField(this, QString::fromLatin1(name), kind, kind);
    box->lineEdit()->setMaxLength(maxLength);
    session::reg::keepUpperCase(box->lineEdit());
    return box;
}

void DerivativeEntryDialog::refuseAs(QComboBox* box, const QString& kind) {
    QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
    if (!kind.isEmpty())
        connect(box->lineEdit(), &QLineEdit::editingFinished, box,
                [box, kind] { session::reg::lookupCode(box, kind, kind); });
}

QLineEdit* DerivativeEntryDialog::amount(const char* name, const QString& label) {
    return session::fields::numberField(this, QString::fromLatin1(name), label);
}

QLineEdit* DerivativeEntryDialog::upperText(const char* name, int maxLength) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    session::reg::keepUpperCase(edit);
    return edit;
}

QLineEdit* DerivativeEntryDialog::fixedText(const char* name) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

void DerivativeEntryDialog::arrange(std::initializer_list<Row> valores, std::initializer_list<Row> anexos,
                                    const QString& anexosCaption) {
    const auto group = [this](const QString& caption, std::initializer_list<Row> rows,
                              std::initializer_list<Row> more = {}) {
        auto* box = new QGroupBox(caption, this);
        auto* form = new QFormLayout(box);
        for (const auto& [label, control] : rows)
            form->addRow(QString::fromUtf8(label), control);
        for (const auto& [label, control] : more)
            if (control)
                form->addRow(QString::fromUtf8(label), control);
        return box;
    };
    auto* hint = new QLabel(QStringLiteral("Ej.: 9999999-9"), this);
    auto* rut = new QWidget(this);
    auto* rutRow = new QHBoxLayout(rut);
    rutRow->setContentsMargins(0, 0, 0, 0);
    rutRow->addWidget(Ed_Rut_Contraparte);
    rutRow->addWidget(hint);

    auto* left = new QVBoxLayout;
    left->addWidget(group(QStringLiteral("Datos Operacion"), {{"Objetivo Contrato", Ed_Objetivo_Contrato},
                                                              {"Tipo Operación", Ed_Tipo_Operacion},
                                                              {"Folio Operación", Ed_Folio_Operacion},
                                                              {"Item Operación", Ed_Item_Operacion},
                                                              {"Fecha Operación", Ed_Fecha_Operacion},
                                                              {"Fecha Vencimiento", Ed_Fecha_Vencimiento}}));
    left->addWidget(
        group(QStringLiteral("Datos Contraparte"), {{"Contraparte", Ed_Contraparte},
                                                    {"Nombre", Ed_Nombre},
                                                    {"Nacionalidad", Ed_Nacionalidad},
                                                    {"Relacionado", Ed_Relacionado},
                                                    {"Rut Contraparte Nacional", rut},
                                                    {"Tipo de Contrato", Ed_Tipo_Contrato},
                                                    {"Lei Contraparte Extranjera", Ed_Lei_Contraparte},
                                                    {"Tipo Contraparte", Ed_Tipo_Contraparte}}));
    left->addStretch();
    auto* groups = new QHBoxLayout;
    groups->addLayout(left);
    groups->addWidget(group(QStringLiteral("Valores de la Operacion"), valores,
                            {{"Monto Activo en Margen (M$)", Ed_Monto_Activo_Margen},
                             {"Monto Activo (M$)", Ed_Monto_Activo},
                             {"Monto Pasivo (M$)", Ed_Monto_Pasivo},
                             {"Resultados realizados (M$)", Ed_Resultados},
                             {"Nocional Posicion Larga", Ed_Nocional_Larga},
                             {"Nocional Posicion Corta", Ed_Nocional_Corta}}));
    groups->addWidget(group(anexosCaption,
                            {{"Clasificación de Riesgo", Ed_Clasif_Riesgo},
                             {"Activo Respalda Reserva Valor Fondo", Ed_Activo_Respalda},
                             {"Nombre del Fondo", Ed_Nombre_Fondo},
                             {"Nombre Cartera", Ed_Nombre_Cartera},
                             {"Origen de la Información", Ed_Origen_Informacion},
                             {"TSA ", Ed_TSA},
                             {"Metodo Clasif. Valorizacion", Ed_Metodo_Valoriz},
                             {"CM Compensacion Bilateral", Ed_Compensacion},
                             {"Tipo Documentacion", Ed_Tipo_Documentacion},
                             {"Anexo de Garantia", Ed_Anexo_Garantia},
                             {"Identificador de Garantia", Ed_Identificador_Garantia}},
                            anexos));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    addButtons(layout);
}

void DerivativeEntryDialog::openLists() {
    using session::reg::fillGeneralCodes;
    session::reg::fillLookup(
        Ed_Contraparte,
        QStringLiteral("SELECT CODIGO_IDENTIDAD FROM YQ_SYS_IDENTIDAD WHERE Juridico_natural = 'J'"
                       " ORDER BY CODIGO_IDENTIDAD"));
    fillGeneralCodes(Ed_Objetivo_Contrato, QStringLiteral("OBJCON"));
    fillGeneralCodes(Ed_Tipo_Operacion, naming_.listaOperacion);
    fillGeneralCodes(Ed_Clasif_Riesgo, QStringLiteral("SERIES"));
    fillGeneralCodes(Ed_TSA, QStringLiteral("SIONO"));
    fillGeneralCodes(Ed_Metodo_Valoriz, QStringLiteral("METVAL"));
    fillGeneralCodes(Ed_Compensacion, naming_.listaCompensacion);
    fillGeneralCodes(Ed_Tipo_Contrato, QStringLiteral("TIPCONTRA"));
    fillGeneralCodes(Ed_Tipo_Contraparte, QStringLiteral("TIPCONPART"));
    fillGeneralCodes(Ed_Tipo_Documentacion, QStringLiteral("TIPODOCUM"));
    fillGeneralCodes(Ed_Anexo_Garantia, QStringLiteral("ANEXOGARAN"));
}

void DerivativeEntryDialog::showFundTexts(const FundTexts& texts) {
    Ed_Activo_Respalda->setText(texts.actRespaldaRes);
    Ed_Nombre_Fondo->setText(texts.nombreDelFondo);
    Ed_Nombre_Cartera->setText(texts.nombreCartera);
}

void DerivativeEntryDialog::Ed_ContraparteCloseUp() {
    const QString codigo = code(Ed_Contraparte);
    if (codigo.isEmpty())
        return;
    const QString title = windowTitle();
    try {
        Ed_Nombre->setText(identityName(codigo));
        const double item = DM_Identidad_Direccion().default_direccion(codigo, fecha_);
        const QString pais =
            DM_Paises().Pais_Para_CodGeo(DM_Identidad_Direccion().Codigo_Geo_IdDir(codigo, item)).trimmed();
        if (pais.isEmpty()) {
            bCerrar = false;
            refuse(title, QStringLiteral(" Error en Dirección, No Existe Pais para Emisor : ") + codigo,
                   Ed_Contraparte);
            return;
        }
        const QString equiv = svsEquivalence(QStringLiteral("PAISES"), pais, fecha_);
        if (equiv.isEmpty()) {
            bCerrar = false;
            refuse(title, QStringLiteral("No existe Código de Equivalencia(SVS-1835) Para Pais :") + pais,
                   Ed_Contraparte);
            return;
        }
        sPais_Equiv = equiv;
        Ed_Nacionalidad->setText(equiv);
        QString razon;
        bool relacionado = false;
        DM_Ayuda_Empresas_Holding().Leer_Emp_Holding(DM_Variables_Menu().sEmpresa_Usuario, codigo, razon,
                                                     relacionado);
        Ed_Relacionado->setText(relacionado ? QStringLiteral("RE") : QStringLiteral("NR"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

QString DerivativeEntryDialog::code(const QComboBox* box) {
    return box->currentText().trimmed();
}

QString DerivativeEntryDialog::text(const QLineEdit* edit) {
    return edit->text().trimmed();
}

bool DerivativeEntryDialog::zero(const QLineEdit* edit) {
    return session::fields::numberOf(edit).value_or(0) == 0;
}

bool DerivativeEntryDialog::operationChecks(bool focusOnTradeDate) {
    const QString title = windowTitle();
    if (!session::fields::checkFields(this, title))
        return false;
    if (code(Ed_Objetivo_Contrato).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Objetivo Contrato"), Ed_Objetivo_Contrato);
    if (code(Ed_Tipo_Operacion).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Tipo Operación "), Ed_Tipo_Operacion);
    if (zero(Ed_Folio_Operacion))
        return refuse(title, QStringLiteral(" Debe Ingresar Folio Operación"), Ed_Folio_Operacion);
    if (zero(Ed_Item_Operacion))
        return refuse(title, QStringLiteral(" Debe Ingresar Item Operación"), Ed_Item_Operacion);
    const TDateTime operacion = session::fields::dateOf(Ed_Fecha_Operacion).value_or(core::kNullDate);
    const TDateTime vencimiento = session::fields::dateOf(Ed_Fecha_Vencimiento).value_or(core::kNullDate);
    if (operacion == core::kNullDate)
        return refuse(title, QStringLiteral(" Debe Ingresar Fecha Operación"), Ed_Fecha_Operacion);
    if (vencimiento == core::kNullDate)
        return refuse(title, QStringLiteral(" Debe Ingresar Fecha Vencimiento"), Ed_Fecha_Vencimiento);
    if (operacion > vencimiento)
        return refuse(title, QStringLiteral("Fecha de Operacion Mayor a Vencimiento"),
                      focusOnTradeDate ? Ed_Fecha_Operacion : Ed_Fecha_Vencimiento);
    if (code(Ed_Contraparte).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Contraparte"), Ed_Contraparte);
    if (code(Ed_Clasif_Riesgo).isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Clasificación de Riesgo"), Ed_Clasif_Riesgo);
    return true;
}

bool DerivativeEntryDialog::amountChecks() {
    return noneZero({{Ed_Monto_Activo_Margen, " Debe Ingresar Activos en Margen"},
                     {Ed_Monto_Activo, " Debe Ingresar Monto Activo"},
                     {Ed_Monto_Pasivo, " Debe Ingresar Monto Pasivo"},
                     {Ed_Resultados, " Debe Ingresar Efecto Resultados"}});
}

bool DerivativeEntryDialog::noneZero(std::initializer_list<std::pair<QLineEdit*, const char*>> required) {
    for (const auto& [field, message] : required)
        if (zero(field))
            return refuse(windowTitle(), QString::fromUtf8(message), field);
    return true;
}

bool DerivativeEntryDialog::currencyCheck(QComboBox* moneda, QString& equiv) {
    const QString codigo = code(moneda);
    equiv = svsEquivalence(QStringLiteral("MONEDA"), codigo, fecha_);
    if (equiv.isEmpty())
        return refuse(windowTitle(),
                      QStringLiteral("No existe Código de Equivalencia(SVS-1835) Para Moneda :") + codigo,
                      moneda);
    return true;
}

bool DerivativeEntryDialog::requiredCurrency(QComboBox* moneda, QString& equiv) {
    if (code(moneda).isEmpty())
        return refuse(windowTitle(), QStringLiteral(" Debe Ingresar Moneda"), moneda);
    return currencyCheck(moneda, equiv);
}

bool DerivativeEntryDialog::positionNameChecks(QLineEdit* larga, QLineEdit* corta) {
    if (text(larga).isEmpty())
        return refuse(windowTitle(), QStringLiteral(" Debe Ingresar Activo Objeto Posición Larga"), larga);
    if (text(corta).isEmpty())
        return refuse(windowTitle(), QStringLiteral(" Debe Ingresar Activo Objeto Posición Corta"), corta);
    return true;
}

bool DerivativeEntryDialog::positionAmountChecks(QLineEdit* larga, QLineEdit* corta) {
    if (zero(larga))
        return refuse(windowTitle(), QStringLiteral(" Debe Ingresar Monto Activo Objeto Posición Larga"),
                      larga);
    if (zero(corta))
        return refuse(windowTitle(), QStringLiteral(" Debe Ingresar Monto Activo Objeto Posición Corta"),
                      corta);
    return true;
}

bool DerivativeEntryDialog::rutCheck(bool everyCounterparty) {
    if (!everyCounterparty && text(Ed_Nacionalidad) != QLatin1String("CL"))
        return true;
    TValRut valRut;
    valRut.DCaption = text(Ed_Rut_Contraparte);
    if (valRut.Execute())
        return true;
    core::ui().information(windowTitle(), QStringLiteral(" Rut ingreso es Erroneo"));
    Ed_Rut_Contraparte->setFocus(Qt::OtherFocusReason);
    return false;
}

bool DerivativeEntryDialog::tsaAndRutChecks(bool everyCounterparty) {
    if (code(Ed_TSA).isEmpty())
        return refuse(windowTitle(), QStringLiteral(" Debe Ingresar SI o NO para TSA"), Ed_TSA);
    return rutCheck(everyCounterparty);
}

}  // namespace circular1835::b7
