// SPDX-FileCopyrightText: 2026 The PYXRuntime developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "NullEncryptionProvider.h"
#include "ProxyConfiguration.h"
#include "PYXEncryptionManager.h"
#include "PYXSettings.h"
#include "PYXStringHelpers.h"
#include "RecordingTracer.h"
#include "SettingsHome.h"

#include <QtTest/QtTest>

using namespace PYXRuntime;

namespace {

const QString Password = QString::fromUtf8("gehéim & <more>");

/** Marks what it encrypts. */
class VaultProvider : public NullEncryptionProvider
{
public:
    using NullEncryptionProvider::encrypt;
    QString encryptionProviderId() const override { return "Vault"; }
    QByteArray encrypt(const QString &plain) override { return '^' + plain.toUtf8(); }
    QString decryptToQString(const QByteArray &cipher) override { return QString::fromUtf8(cipher.mid(1)); }
};

ProxyConfiguration full()
{
    ProxyConfiguration configuration("proxy.example", 3128, "user", Password);
    configuration.setProxyVariant(Enums::ekProxyVariant_SOCKS5);
    return configuration;
}

/** All that can be seen from outside. */
QString shown(const ProxyConfiguration &configuration)
{
    return QStringList({configuration.proxyTypeAsString(), configuration.proxyVariantAsString(),
                        configuration.proxyHost(), QString::number(configuration.proxyPort()),
                        configuration.authenticationRequired() ? "authenticated" : "open",
                        configuration.proxyUsername(), configuration.proxyPassword()})
        .join(' ');
}

const QString Default = "ekProxy_NoProxy ekProxyVariant_HTTP  8080 open  ";

/** "<operation>|<texts>" of traces from the right files. */
QStringList withoutPlace(QStringList traces)
{
    const QRegularExpression place("\\|source\\\\(ProxyConfiguration|SimpleEncryptionProvider)\\|\\d+$");
    return traces.replaceInStrings(place, "");
}

QString shown(const QList<QNetworkProxy> &proxies)
{
    QStringList texts;
    for (const QNetworkProxy &proxy : proxies)
        texts += QString("%1 %2:%3 %4/%5")
                     .arg(QVariant(proxy.type()).toString(), proxy.hostName(), QString::number(proxy.port()),
                          proxy.user(), proxy.password());
    return texts.join(", ");
}

} // namespace

class tst_ProxyConfiguration : public QObject
{
    Q_OBJECT
private slots:
    void init() { PYXEncryptionManager::destroyInstance(); }
    void copiesClearsAndObfuscates();
    void storesEightEntries();
    void restoresByItsRules();
    void restoresFromTextAndSettings();
    void proxiesForQueries();
    void completesSystemProxies();
};

void tst_ProxyConfiguration::copiesClearsAndObfuscates()
{
    QString host = QString("proxy.") + "example";
    ProxyConfiguration kept;
    QString taken;
    {
        ProxyConfiguration original = full();
        original.setProxyHost(host);
        taken = original.proxyHost();
        kept = original;
        kept = *&kept;
        QCOMPARE(shown(ProxyConfiguration(original)), shown(full()));
    } // whose strings are wiped here
    QCOMPARE(host + taken, "proxy.exampleproxy.example");
    QCOMPARE(shown(kept),
             "ekProxy_ManualConfiguration ekProxyVariant_SOCKS5 proxy.example 3128 authenticated user " +
                 Password);
    kept.obfuscateProxyPassword();
    kept.obfuscateProxyPassword();
    QCOMPARE(shown(kept), shown(full()));
    ProxyConfiguration assigned;
    assigned = kept; // with how the password is held
    QCOMPARE(shown(assigned), shown(full()));
    // What is encrypted is the password as it is held.
    const PYXStatusHash hash = kept.serialize(PYXEncryptionManager::staticNullEncryptionProvider());
    QCOMPARE(PYXStringHelpers::unobfuscateString(hash.value("ProxyPassword").toByteArray()), Password);
    kept.setProxyPassword("plain"); // does not change how it is taken to be held
    QCOMPARE(kept.proxyPassword(), QString());
    kept.unobfuscateProxyPassword();
    kept.unobfuscateProxyPassword();
    kept.setProxyPassword("plain");
    QCOMPARE(kept.proxyPassword(), "plain");
    kept.clear();
    QCOMPARE(shown(kept), QString(Default).replace("_HTTP", "_SOCKS5"));
    QCOMPARE(shown(ProxyConfiguration()), Default);
    QCOMPARE(shown(ProxyConfiguration("h", 1)), "ekProxy_ManualConfiguration ekProxyVariant_HTTP h 1 open  ");
}

void tst_ProxyConfiguration::storesEightEntries()
{
    VaultProvider vault;
    const PYXStatusHash hash = full().serialize(&vault);
    PYXStatusHash expected;
    expected.insert("ProxyType", "ekProxy_ManualConfiguration");
    expected.insert("ProxyVariant", "ekProxyVariant_SOCKS5");
    expected.insert("ProxyHost", "proxy.example");
    expected.insert("ProxyPort", 3128);
    expected.insert("ProxyAuthenticationRequired", true);
    expected.insert("ProxyUsername", "user");
    expected.insert("ProxyPassword", vault.encrypt(Password));
    expected.insert("ProxyEncryptionProviderId", "Vault");
    QCOMPARE(hash, expected);
    QVERIFY(full().toXml(&vault).contains("<ProxyPort type=\"Int\">3128<"));
    PYXEncryptionManager::staticRegisterAndSetEncryptionProvider(&vault);
    const auto idOf = [](const PYXStatusHash &stored) {
        return stored.value("ProxyEncryptionProviderId").toString();
    };
    QCOMPARE(idOf(full().serialize(true)), "Vault");
    QCOMPARE(idOf(full().serialize(false)), "Simple");
    QCOMPARE(idOf(full().serialize(nullptr)), "Simple");
    PYXEncryptionManager::staticUnregisterEncryptionProvider(&vault);

    QByteArray written;
    QXmlStreamWriter writer(&written);
    full().toXmlStream(writer, &vault);
    QCOMPARE(PYXStatusHash::fromXml(written), hash);
}

void tst_ProxyConfiguration::restoresByItsRules()
{
    class OtherProvider : public VaultProvider
    {
        QString encryptionProviderId() const override { return "Other"; }
    } other;
    VaultProvider vault;
    PYXEncryptionManager::staticRegisterEncryptionProvider(&vault);
    PYXEncryptionManager::staticRegisterEncryptionProvider(&other);
    // Changes of what the Simple provider has stored, where invalid means removed; null: refused.
    const auto row = [](const QVariantMap &changes, const QString &expected, const QStringList &traces) {
        PYXStatusHash hash = full().serialize(nullptr);
        for (auto change = changes.cbegin(); change != changes.cend(); ++change) {
            hash.remove(change.key());
            if (change->isValid())
                hash.insert(change.key(), *change);
        }
        ProxyConfiguration configuration("before", 1, "me", "mine");
        const QString before = shown(configuration);
        bool bRestored = false;
        QCOMPARE(withoutPlace(tracesOf([&] { bRestored = configuration.restoreFrom(hash, nullptr); })),
                 traces);
        QVERIFY2(bRestored != expected.isNull(), qPrintable(changes.firstKey()));
        QCOMPARE(shown(configuration), bRestored ? expected : before);
        QCOMPARE(shown(ProxyConfiguration::restoredFrom(hash, nullptr)), bRestored ? expected : Default);
    };
    const QString decrypting =
        "Debug|Proxy Configuration: decrypting proxy password using encryption provider: '%1'";
    const QString simple = decrypting.arg("Simple");
    for (const char *const key : {"ProxyHost", "ProxyPort", "ProxyAuthenticationRequired", "ProxyUsername",
                                  "ProxyPassword", "ProxyEncryptionProviderId"})
        row({{key, QVariant()}}, {}, {});
    const QString done = shown(full());
    const std::tuple<const char *, QVariant, QString, QString> values[] = {
        {"More", 1, "", ""},
        {"ProxyType", QVariant(), "ManualConfiguration", "NoProxy"},
        {"ProxyType", "other", "ManualConfiguration", "NoProxy"},
        {"ProxyVariant", QVariant(), "SOCKS5", "HTTP"},
        {"ProxyPort", 70000, "3128", "65535"},
        {"ProxyPort", Q_INT64_C(4294967297), "3128", "65535"},
        {"ProxyPort", -5, "3128", "0"},
        {"ProxyPort", "81", "3128", "81"},
        {"ProxyPort", "http", "3128", "0"},
        {"ProxyAuthenticationRequired", "false", "authenticated", "open"},
        {"ProxyPassword", QByteArray(), Password, ""}};
    for (const auto &[key, value, before, after] : values)
        row({{key, value}}, QString(done).replace(before, after), {simple});
    const QString noPassword = QString(done).replace(Password, "");
    row({{"ProxyPassword", QByteArray("MTIz")}}, noPassword,
        {simple, "Debug|SimpleEncryptionProvider:staticDecrypt: magic number is wrong"});

    const auto storedBy = [](const char *id, const QByteArray &cipher) {
        return QVariantMap({{"ProxyEncryptionProviderId", id}, {"ProxyPassword", cipher}});
    };
    row(storedBy("Null", Password.toUtf8()), done,
        {"Debug|Proxy Configuration: password was not saved encrypted, reading plain text",
         decrypting.arg("Null")});
    row(storedBy("Vault", VaultProvider().encrypt(Password)), done,
        {"Debug|Proxy Configuration: wrong encryption provider supplied, a registered encryption provider "
         "matches the Id, using registered encryption provider",
         decrypting.arg("Vault")});
    const QString notFound =
        "Proxy Configuration: encryption provider not found: used 'Lost %2' (registered: Other | Vault)";
    row(storedBy("Lost %2", "x"), noPassword,
        {"Debug|" + notFound,
         "X_Warn|Proxy Configuration: password was encrypted with different encryption and might not decrypt "
         "properly/" +
             notFound,
         simple, "Debug|SimpleEncryptionProvider:staticDecrypt: fromBase64 was empty"});
    row(storedBy("Lost", ""), noPassword, {simple});

    // The other known provider: the Simple one, supplied another.
    ProxyConfiguration configuration;
    const PYXStatusHash stored = full().serialize(nullptr);
    QCOMPARE(withoutPlace(tracesOf([&] { configuration.restoreFrom(stored, &vault); })).value(0),
             "Debug|Proxy Configuration: password was encrypted with SIMPLE encryption, trying to decrypt "
             "with that encryption provider");
    QCOMPARE(shown(configuration), done);
    PYXEncryptionManager::staticUnregisterEncryptionProvider(&vault);
    PYXEncryptionManager::staticUnregisterEncryptionProvider(&other);
}

void tst_ProxyConfiguration::restoresFromTextAndSettings()
{
    const SettingsHome home;
    const QByteArray whole = full().toXml(nullptr);
    for (const QByteArray &xml : {whole, QByteArray(), PYXStatusHash().toXml(), whole.chopped(20)}) {
        ProxyConfiguration configuration = full();
        bool bRestored = false;
        const QStringList traces = tracesOf([&] { bRestored = configuration.restoreFrom(xml, nullptr); });
        QCOMPARE(bRestored, xml == whole);
        QCOMPARE(shown(configuration), bRestored ? shown(full()) : Default);
        QVERIFY(!traces.join(' ').contains(Password));
    }
    PYXSettings settings(PYXSettings::eUserApplicationSettings);
    const std::pair<const char *, QVariant> broken[] = {
        {"absent", QVariant()}, {"text", "xml"}, {"number", 7}, {"empty", QByteArray("")}};
    for (const auto &[key, value] : broken) {
        if (value.isValid())
            settings.QSettings::setValue(key, value);
        ProxyConfiguration configuration = full();
        const QStringList traces =
            tracesOf([&, key = key] { QVERIFY(!configuration.restoreFrom(&settings, key, nullptr)); });
        QCOMPARE(traces.filter("X_Warn|Proxy Configuration: restore failed/").size(),
                 value.isValid() ? 1 : 0);
        QCOMPARE(shown(configuration), shown(full()));
    }
    full().save(&settings, "key", true);
    QCOMPARE(shown(ProxyConfiguration::restoredFrom(&settings, "key", nullptr)), shown(full()));
    QCOMPARE(shown(ProxyConfiguration::restoredFrom(nullptr, "key", nullptr)), Default);
    full().save(nullptr, "key", true);
}

void tst_ProxyConfiguration::proxiesForQueries()
{
    const QNetworkProxyQuery named(QUrl("http://station.example/"));
    const std::tuple<int, QNetworkProxyQuery, bool> queries[] = {
        {0, named, true},
        {7, named, true}, // a type that is none
        {2, named, false},
        {2, QNetworkProxyQuery(QUrl("http://localhost:80/")), false}, // a name always takes it
        {2, QNetworkProxyQuery("203.0.113.7", 80), false},
        {2, QNetworkProxyQuery(QUrl("http://127.0.0.1:8000/")), true},
        {2, QNetworkProxyQuery(QUrl("http://[::1]/")), true},
        {2, QNetworkProxyQuery(), true},
        {2, QNetworkProxyQuery(QString(), 80), false},
    };
    for (const auto &[type, query, bDirect] : queries) {
        ProxyConfiguration configuration = full();
        configuration.setProxyType(Enums::eProxyType(type));
        configuration.obfuscateProxyPassword();
        const QString bare = bDirect ? "2 :0 /" : "1 proxy.example:3128 /";
        const QString whole = bDirect ? bare : bare.chopped(1) + "user/" + Password;
        QCOMPARE(shown(configuration.toQNetworkProxies(query, false)), whole);
        QCOMPARE(shown(configuration.toQNetworkProxies(query, true)), bare);
        configuration.setProxyAuthenticationRequired(false);
        configuration.setProxyVariant(Enums::ekProxyVariant_HTTP);
        QCOMPARE(shown({configuration.toQNetworkProxy(query, false)}), QString(bare).replace("1 p", "3 p"));
    }
}

void tst_ProxyConfiguration::completesSystemProxies()
{
    ProxyConfiguration configuration = full();
    configuration.setProxyType(Enums::ekProxy_UseSystemSettings);
    const QNetworkProxyQuery query(QUrl("http://station.example/"));
    qputenv("http_proxy", "http://system.example:81");
    if (shown(QNetworkProxyFactory::systemProxyForQuery(query)) != "3 system.example:81 /")
        QSKIP("the system's proxies do not come from the environment");
    QCOMPARE(shown(configuration.toQNetworkProxies(query, false)), "3 system.example:81 user/" + Password);
    QCOMPARE(shown(configuration.toQNetworkProxies(query, true)), "3 system.example:81 /");
    qputenv("http_proxy", "http://own:word@system.example:81");
    QCOMPARE(shown(configuration.toQNetworkProxies(query, false)), "3 system.example:81 own/word");
    qunsetenv("http_proxy");
    QVERIFY(shown(configuration.toQNetworkProxies(query, false)).startsWith("2 "));
}

QTEST_GUILESS_MAIN(tst_ProxyConfiguration)
#include "tst_ProxyConfiguration.moc"
