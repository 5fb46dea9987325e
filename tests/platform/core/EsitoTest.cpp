// The one result type: what a success and a failure hold, and that a failure stays one whatever its message.
#include "platform/core/Esito.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

// An operation in the shape the program writes them: a failure returns its message, a success its value.
Esito<QStringList> dividi(const QString& testo) {
    if (testo.isEmpty())
        return Fallimento{QStringLiteral("Nessun testo.")};
    return testo.split(QLatin1Char(','));
}

Esito<void> passa(const Esito<QStringList>& e) {
    if (!e.ok())
        return Fallimento{e.errore()};
    return {};
}

} // namespace

TEST(EsitoTest, ASuccessHoldsTheValueAndAFailureTheMessage) {
    const Esito<QStringList> bene = dividi(QStringLiteral("a,b"));
    ASSERT_TRUE(bene.ok());
    EXPECT_EQ(bene.valore(), (QStringList{"a", "b"}));
    EXPECT_TRUE(bene.errore().isEmpty());

    const Esito<QStringList> male = dividi(QString());
    EXPECT_FALSE(male.ok());
    EXPECT_EQ(male.errore(), QStringLiteral("Nessun testo."));

    // Passed on as it is by an operation that has no value of its own.
    EXPECT_TRUE(passa(bene).ok());
    EXPECT_EQ(passa(male).errore(), QStringLiteral("Nessun testo."));
    EXPECT_TRUE(Esito<void>().ok());
}

TEST(EsitoTest, AFailureWithoutWordsIsStillAFailure) {
    EXPECT_FALSE(Esito<void>(Fallimento{}).ok());
    EXPECT_FALSE(Esito<int>(Fallimento{}).ok());
    // A value that reads as "nothing" is still a success.
    const Esito<int> zero = 0;
    EXPECT_TRUE(zero.ok());
    const Esito<QString> vuoto = QString();
    EXPECT_TRUE(vuoto.ok());
}

TEST(EsitoTest, TheValueCanBeMovedOutOnce) {
    Esito<std::unique_ptr<int>> e = std::make_unique<int>(7);
    std::unique_ptr<int> preso = std::move(e).valore();
    ASSERT_TRUE(preso);
    EXPECT_EQ(*preso, 7);
}
