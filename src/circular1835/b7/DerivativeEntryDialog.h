#pragma once
// The entry dialog of one B7 derivative contract (options, forwards, futures and swaps): the operation, the
// counterparty with the name, nationality and relation its choice fills at the register's closing
// date, the annexed data with the fund texts the register computed, the amounts every contract
// carries, and the checks the contracts share. Each contract adds its own values and checks.

#include <QString>
#include <initializer_list>
#include <utility>

#include "circular1835/b2/registers/RegisterEntryDialog.h"
#include "core/DateTime.h"

#include "core/QtForward.h"

namespace core {
class MemTable;
}

namespace circular1835::b7 {

// The three texts the register derives from its portfolio's fund classification.
struct FundTexts {
    QString actRespaldaRes;
    QString nombreDelFondo;
    QString nombreCartera;
};

class DerivativeEntryDialog : public RegisterEntryDialog {
    Q_OBJECT
  public:
    // "Datos Operacion"
    QComboBox* Ed_Objetivo_Contrato = nullptr;
    QComboBox* Ed_Tipo_Operacion = nullptr;
    QLineEdit* Ed_Folio_Operacion = nullptr;
    QLineEdit* Ed_Item_Operacion = nullptr;
    QLineEdit* Ed_Fecha_Operacion = nullptr;
    QLineEdit* Ed_Fecha_Vencimiento = nullptr;
    // "Datos Contraparte"
    QComboBox* Ed_Contraparte = nullptr;
    QLineEdit* Ed_Nombre = nullptr;
    QLineEdit* Ed_Nacionalidad = nullptr;
    QLineEdit* Ed_Relacionado = nullptr;
    QLineEdit* Ed_Rut_Contraparte = nullptr;
    QLineEdit* Ed_Lei_Contraparte = nullptr;
    QComboBox* Ed_Tipo_Contraparte = nullptr;
    QComboBox* Ed_Tipo_Contrato = nullptr;
    // Amounts every contract carries
    QLineEdit* Ed_Monto_Activo_Margen = nullptr;
    QLineEdit* Ed_Monto_Activo = nullptr;
    QLineEdit* Ed_Monto_Pasivo = nullptr;
    QLineEdit* Ed_Resultados = nullptr;
    QLineEdit* Ed_Nocional_Larga = nullptr;
    QLineEdit* Ed_Nocional_Corta = nullptr;
    // Annexed data
    QComboBox* Ed_Clasif_Riesgo = nullptr;
    QLineEdit* Ed_Activo_Respalda = nullptr;
    QLineEdit* Ed_Nombre_Fondo = nullptr;
    QLineEdit* Ed_Nombre_Cartera = nullptr;
    QLineEdit* Ed_Origen_Informacion = nullptr;
    QComboBox* Ed_TSA = nullptr;
    QComboBox* Ed_Metodo_Valoriz = nullptr;
    QComboBox* Ed_Compensacion = nullptr;
    QComboBox* Ed_Tipo_Documentacion = nullptr;
    QComboBox* Ed_Anexo_Garantia = nullptr;
    QLineEdit* Ed_Identificador_Garantia = nullptr;

    QString sPais_Equiv;  // the counterparty's country, in the supervisor's code

    // Fills every list; throws core::DbError.
    virtual void openLists();
    void showFundTexts(const FundTexts& texts);
    // What the counterparty's choice fills in; a refusal keeps the dialog from closing.
    void Ed_ContraparteCloseUp();
    // The supervisor's codes the checks found, into the row being edited.
    virtual void storeCodes(core::MemTable& row) const = 0;

  protected:
    // How a contract names its lists.
    struct Naming {
        QString objetivo;        // kind of the objective's refusal, "Objetivo Contrato"
        QString operacion;       // kind of the operation type's refusal
        QString listaOperacion;  // code list of the operation types
        QString listaCompensacion;
        bool notionals = true;  // the contract carries the two notionals
    };
    DerivativeEntryDialog(const char* objectName, const QString& caption, TDateTime fechaCierre,
                          const Naming& naming, QWidget* parent);

    using Row = std::pair<const char*, QWidget*>;
    // The four groups; a contract's own values join "Valores de la Operacion" before the shared
    // amounts, its own annexed inputs the annexed group.
    void arrange(std::initializer_list<Row> valores, std::initializer_list<Row> anexos,
                 const QString& anexosCaption);

    // Checks 1 to 9, the operation and the counterparty's identity and risk, in the contracts' order.
    // A trade date after the maturity puts the focus on one of the two.
    bool operationChecks(bool focusOnTradeDate = false);
    // The margin, asset, liability and result amounts, none of which may be 0.
    bool amountChecks();
    // Each amount not 0, in order; the first that is refused with its message.
    bool noneZero(std::initializer_list<std::pair<QLineEdit*, const char*>> required);
    // A Chilean counterparty's tax id must pass the check-digit test; some contracts test every one.
    bool rutCheck(bool everyCounterparty = false);
    // The TSA answer is required, then the counterparty's tax id (rutCheck).
    bool tsaAndRutChecks(bool everyCounterparty = false);
    // A list refusing an unlisted code with the contract's own wording; an empty kind refuses nothing.
    void refuseAs(QComboBox* box, const QString& kind);
    // A currency with its supervisor's code at the closing date; 'equiv' takes it.
    bool currencyCheck(QComboBox* moneda, QString& equiv);
    // The same for a currency that must be given.
    bool requiredCurrency(QComboBox* moneda, QString& equiv);
    // The names of the two positions' underlyings, neither empty.
    bool positionNameChecks(QLineEdit* larga, QLineEdit* corta);
    // The amounts of the two positions' underlyings, neither 0.
    bool positionAmountChecks(QLineEdit* larga, QLineEdit* corta);

    QComboBox* codeList(const char* name, const QString& kind, int maxLength = 10);
    QLineEdit* amount(const char* name, const QString& label);
    QLineEdit* upperText(const char* name, int maxLength);
    QLineEdit* fixedText(const char* name);
    static QString code(const QComboBox* box);
    static QString text(const QLineEdit* edit);
    static bool zero(const QLineEdit* edit);

    TDateTime fecha_;
    Naming naming_;
};

}  // namespace circular1835::b7
