#include "circular1835/b8_b11/B9B10Layout.h"

#include "generator/GeneratorFile.h"
#include "generator/LayoutShorthand.h"

namespace circular1835 {

namespace {

using namespace generator::layout;

constexpr unsigned ABS = rule::Absolute;
constexpr unsigned SIGNED = rule::Signed;

// The descriptor record; 'date' is the kind of its two dates.
RecordLayout b9Detail(const QString& name, FieldKind date) {
    const unsigned option = date == D ? rule::ZeroDateAsZeros : 0u;
    return {name,
            kB9RecordLength,
            {
                {1, 1, C, QStringLiteral("2")},
                {2, 9, N, QStringLiteral("RUT_DEL_EMISOR")},
                {11, 1, T, QStringLiteral("VERIFICADOR")},
                {12, 30, T, QStringLiteral("CODIGO_NEMOTECNICO")},
                {42, 10, T, QStringLiteral("TIPO_INSTRUMENTO")},
                {52, 8, date, QStringLiteral("FECHA_EMISION")},
                // The issue rate has a sign of its own; the discount rate none, so it is written absolute.
                {60, 9, A, QStringLiteral("TASA_EMISION"), 4, SIGNED},
                {69, 8, A, QStringLiteral("TASA_DESCTO"), 4, ABS},
                {77, 6, T, QStringLiteral("UNIDAD_MONETARIA")},
                {83, 3, N, QStringLiteral("DIAS_REF_TASA_DCTO")},
                {86, 2, T, QStringLiteral("TRATAMIENTO")},
                {88, 3, N, QStringLiteral("NRO_FLUJOS")},
                {91, 4, N, QStringLiteral("MESES_ENTRE_VENCIMIENTO")},
                {95, 1, T, QStringLiteral("TIPO_INTERES")},
                {96, 1, T, QStringLiteral("TIPO_NOMINALES")},
                {97, 1, T, QStringLiteral("OPCION_PREPAGO")},
                {98, 8, date, QStringLiteral("FECHA_OPCION"), 0, option},
                {106, 3, N, QStringLiteral("PLAZO_GRACIA")},
            }};
}

RecordLayout b10Detail(const QString& name, FieldKind date) {
    return {name,
            kB10RecordLength,
            {
                {1, 1, C, QStringLiteral("2")},
                {2, 9, N, QStringLiteral("RUT_DEL_EMISOR")},
                {11, 1, T, QStringLiteral("VERIFICADOR")},
                {12, 30, T, QStringLiteral("NEMOTECNICO")},
                {42, 3, N, QStringLiteral("NRO_CUPON")},
                {45, 8, date, QStringLiteral("FECHA_VCTO_CUPON")},
                {53, 9, A, QStringLiteral("INTERES"), 6, ABS},
                {62, 10, A, QStringLiteral("AMORTIZACION"), 6, SIGNED},
                {72, 9, A, QStringLiteral("SALDO_INSOLUTO"), 6, ABS},
            }};
}

const RecordLayout kB9Header = generator::headerLayout(QStringLiteral("B9 encabezado"), kB9RecordLength);
const RecordLayout kB9Detail = b9Detail(QStringLiteral("B9 descriptor"), D);
const RecordLayout kB9External = b9Detail(QStringLiteral("B9 descriptor externo"), N);
const RecordLayout kB9Trailer = generator::trailerLayout(QStringLiteral("B9 término"), kB9RecordLength);
const RecordLayout kB10Header = generator::headerLayout(QStringLiteral("B10 encabezado"), kB10RecordLength);
const RecordLayout kB10Detail = b10Detail(QStringLiteral("B10 flujo"), D);
const RecordLayout kB10External = b10Detail(QStringLiteral("B10 flujo externo"), T);
const RecordLayout kB10Trailer = generator::trailerLayout(QStringLiteral("B10 término"), kB10RecordLength);

const bool kRegistered = generator::registerLayouts({&kB9Header, &kB9Detail, &kB9External, &kB9Trailer,
                                                     &kB10Header, &kB10Detail, &kB10External, &kB10Trailer});

}  // namespace

const core::RecordLayout& b9HeaderLayout() {
    return kB9Header;
}
const core::RecordLayout& b9DetailLayout() {
    return kB9Detail;
}
const core::RecordLayout& b9ExternalLayout() {
    return kB9External;
}
const core::RecordLayout& b9TrailerLayout() {
    return kB9Trailer;
}
const core::RecordLayout& b10HeaderLayout() {
    return kB10Header;
}
const core::RecordLayout& b10DetailLayout() {
    return kB10Detail;
}
const core::RecordLayout& b10ExternalLayout() {
    return kB10External;
}
const core::RecordLayout& b10TrailerLayout() {
    return kB10Trailer;
}

}  // namespace circular1835
