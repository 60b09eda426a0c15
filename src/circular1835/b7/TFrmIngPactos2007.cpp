#include "circular1835/b7/TFrmIngPactos2007.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <span>

#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"

namespace circular1835::b7 {

namespace {

QLineEdit* shown(QWidget* parent, const char* name, bool number = false) {
    QLineEdit* edit =
        number ? session::fields::numberField(parent, QString::fromLatin1(name), QString::fromLatin1(name))
               : new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

QLineEdit* shownDate(QWidget* parent, const char* name) {
    QLineEdit* edit =
        session::fields::dateField(parent, QString::fromLatin1(name), QString::fromLatin1(name));
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

}  // namespace

TFrmIngPactos2007::TFrmIngPactos2007(QWidget* parent)
    : RegisterEntryDialog("FrmIngPactos2007", QStringLiteral("Mantenedor Pactos Archivo B7 2007."), parent) {
    Ed_TSA = session::reg::lookupField(this, QStringLiteral("Ed_TSA"), QStringLiteral("TSA"),
                                       QStringLiteral("TSA"));
    Ed_Metodo_Valoriz = session::reg::lookupField(this, QStringLiteral("Ed_Metodo_Valoriz"),
                                                  QStringLiteral("Metodo Clasif. Valorizacion"),
                                                  QStringLiteral("Metodo Clasif. Valorizacion"));

    struct Input {
        const char* label;
        const char* column;
        char kind;  // 't' text, 'n' number, 'd' date
    };
    const Input operacion[] = {{"Tipo Operación", "TIPO_OPERACION", 't'},
                               {"Folio Operación", "FOLIO_OPERACION", 't'},
                               {"Item Operación", "ITEM_OPERACION", 'n'},
                               {"Fecha Operación", "FECHA_OPERACION", 'd'},
                               {"Fecha Vencimiento", "FECHA_VENCIMIENTO", 'd'}};
    const Input contraparte[] = {{"Nombre", "NOMBRE", 't'},
                                 {"Nacionalidad", "NACIONALIDAD", 't'},
                                 {"Relacionado", "RELACIONADO", 't'},
                                 {"Activo Objeto (Nombre)", "ACTIVO_OBJETO_NOMBRE", 't'},
                                 {"Serie Activo Objeto", "SERIE_ACTIVO_OBJETO", 't'},
                                 {"RUT Activo Objeto", "NRO_RUT_ACTIVO_OBJETO", 'n'},
                                 {"Digito RUT ", "DIG_RUT_ACTIVO_OBJETO", 't'}};
    const Input valores[] = {{"Valor Nominal", "VALOR_NOMINAL", 'n'},
                             {"Tir Compra", "TIR_COMPRA", 'n'},
                             {"Tasa Emisión", "TASA_EMISION", 'n'},
                             {"Activo Objeto (Monto M$)", "ACTIVO_OBJETO_MONTO", 'n'},
                             {"Moneda", "MONEDA", 't'},
                             {"Tasa o Precio Mercado", "TASA_PRECIO_MERCADO", 'n'},
                             {"Tasa Pacto", "TASA_PACTO", 'n'},
                             {"Valor Mercado Suscripción (M$)", "VALOR_MERCADO_FEC_SUS", 'n'},
                             {"Valor Inicial", "VALOR_INICIAL", 'n'},
                             {"Valor Pactado", "VALOR_PACTADO", 'n'},
                             {"Interes Devengado", "INTERES_DEVENGADO", 'n'},
                             {"Valorización Fecha Cierre", "VALORIZACION_FECHA_CIERRE", 'n'},
                             {"Valor Mercado Fec. Información (M$)", "VALOR_MERCADO_FEC_INF", 'n'}};

    auto* groups = new QHBoxLayout;
    const auto group = [&](const QString& caption, std::span<const Input> inputs, bool withLookups) {
        auto* box = new QGroupBox(caption, this);
        auto* form = new QFormLayout(box);
        for (const Input& in : inputs) {
            const QString name = QStringLiteral("Ed_") + QString::fromLatin1(in.column);
            QLineEdit* edit = in.kind == 'd' ? shownDate(box, name.toLatin1().constData())
                                             : shown(box, name.toLatin1().constData(), in.kind == 'n');
            form->addRow(QString::fromUtf8(in.label), edit);
            campos_.add(QString::fromLatin1(in.column), edit);
        }
        if (withLookups) {
            form->addRow(QStringLiteral("TSA "), Ed_TSA);
            form->addRow(QStringLiteral("Metodo Clasif. Valorizacion"), Ed_Metodo_Valoriz);
        }
        groups->addWidget(box);
    };
    group(QStringLiteral("Datos Operacion"), operacion, true);
    group(QStringLiteral("Datos Contraparte"), contraparte, false);
    group(QStringLiteral("Valores de la Operacion"), valores, false);
    campos_.add(QStringLiteral("METOD_CLASIF_VALORIZ_EEFF"), Ed_Metodo_Valoriz);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    addButtons(layout);
}

void TFrmIngPactos2007::openLists() {
    session::reg::fillGeneralCodes(Ed_TSA, QStringLiteral("SIONO"));
    session::reg::fillGeneralCodes(Ed_Metodo_Valoriz, QStringLiteral("METVAL"));
}

void TFrmIngPactos2007::showTsa(const QString& stored) {
    const QString mark = stored.trimmed();
    Ed_TSA->setEditText(mark == QLatin1String("SI")   ? QStringLiteral("S")
                        : mark == QLatin1String("NO") ? QStringLiteral("N")
                                                      : QString());
}

QString TFrmIngPactos2007::tsa(const QString& stored) const {
    const QString code = Ed_TSA->currentText().trimmed();
    if (code == QLatin1String("S"))
        return QStringLiteral("SI");
    if (code == QLatin1String("N"))
        return QStringLiteral("NO");
    return stored;
}

bool TFrmIngPactos2007::checks() {
    // A code typed that the lists lack is refused and cleared before anything is taken.
    const auto listed = [](QComboBox* box, const QString& kind) {
        const QString typed = box->currentText().trimmed();
        return typed.isEmpty() || !session::reg::lookupCode(box, kind, kind).isEmpty();
    };
    return listed(Ed_TSA, QStringLiteral("TSA")) &&
           listed(Ed_Metodo_Valoriz, QStringLiteral("Metodo Clasif. Valorizacion"));
}

}  // namespace circular1835::b7
