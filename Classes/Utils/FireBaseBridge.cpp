/*
 * Carries calls from C++ to a Java host class that works with Firebase, and brings the answers
 * back. A call that expects an answer stores its completion in a map first and then calls the
 * host; the host later calls a native method, whose handler takes the completion out by the same
 * key and runs it. The key is the path where the answer repeats it, a random number sent along as
 * the last argument where it does not, and a fixed text for the fetch. Observers stay in their map
 * until removed, and downloads of one path share one host call. `initialize` attaches the
 * handlers, so it must run before answers arrive.
 */
#include "Classes/Utils/FireBaseBridge.h"

#include "Classes/Core/DebugManager.h"
#include "Classes/Utils/AndroidHelper.h"
#include "Classes/Utils/HostClass.h"
#include "Classes/Utils/SettingKeys.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"
#include "Engine/Files/AppSettings.h"
#include "Engine/Scene/Director.h"

#include <limits>
#include <memory>
#include <utility>

namespace obrin {

namespace {

namespace java {
constexpr HostClass host{"FireBaseBridge"};
constexpr auto setUpFirebase = host.required("setUpFirebase", "(Ljava/lang/String;)V");
constexpr auto initRemoteConfig = host.required("initRemoteConfig", "(Z)V");
constexpr auto fetchAndActivate = host.optional("fetchAndActivate", "()V");
constexpr auto fetchRemoteConfig = host.optional("fetchRemoteConfig", "(Ljava/lang/String;)I");
constexpr auto getIsConnected = host.optional("getIsConnected", "()Z");
constexpr auto checkConnected = host.optional("checkConnected", "()V");
constexpr auto loadingValue = host.optional("loadingValue", "(Ljava/lang/String;)V");
// The last text of these six is the key by which the host answers.
constexpr auto setAmounts =
    host.required("setValue", "(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;Ljava/lang/String;)V");
constexpr auto setObject = host.required("setValue", "(Ljava/lang/String;Ljava/lang/Object;Ljava/lang/String;)V");
constexpr auto transactionPost =
    host.required("transactionPost", "(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;Ljava/lang/String;)V");
constexpr auto setValueToFireStore =
    host.required("setValueToFireStore", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;Ljava/lang/String;)V");
constexpr auto getOrderedValueFromFireStore =
    host.required("getOrderedValueFromFireStore", "(Ljava/lang/String;Ljava/lang/String;ZILjava/lang/String;)V");
constexpr auto getDocumentWithPath =
    host.required("getDocumentWithPath", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
constexpr auto removeValue = host.required("removeValue", "(Ljava/lang/String;)V");
constexpr auto onDisconnectRemoveValue = host.required("onDisconnectRemoveValue", "(Ljava/lang/String;)V");
constexpr auto startObserver = host.required("startObserver", "(Ljava/lang/String;)V");
constexpr auto removeAllObserver = host.optional("removeAllObserver", "(Ljava/lang/String;)V");
constexpr auto getURL = host.optional("getURL", "(Ljava/lang/String;)V");
constexpr auto downloadBytes = host.optional("downloadFile", "(Ljava/lang/String;)V");
constexpr auto downloadToFolder = host.optional("downloadFile", "(Ljava/lang/String;Ljava/lang/String;)V");
constexpr auto loadingTimestamp = host.required("loadingTimestamp", "(Z)V");
constexpr auto getServerTimestamp = host.optional("getServerTimestamp", "()D");
constexpr auto analyticsWithName = host.optional("analyticsWithName", "(Ljava/lang/String;)V");
constexpr auto analyticsWithParameters =
    host.optional("analyticsWithParameters", "(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)V");
constexpr auto setUserID = host.optional("setUserID", "(Ljava/lang/String;)V");
constexpr auto setUserProperty = host.optional("setUserProperty", "(Ljava/lang/String;Ljava/lang/String;)V");
constexpr auto testObjectToValue = host.required("testObjectToValue", "()V");

// From here on the direction turns: the host calls these. The handlers read their arguments by
// position, so a change to a signature has to be followed in the `define` call that uses it.
constexpr auto gotConnected = host.native("gotConnected", "(Z)V");
// The value, the key (or the path), success.
constexpr auto gotValue = host.native("gotValue", "(Ljava/lang/Object;Ljava/lang/String;Z)V");
// The path that was removed, success.
constexpr auto removedValue = host.native("removedValue", "(Ljava/lang/String;Z)V");
constexpr auto completeFetchAndActivate = host.native("completeFetchAndActivate", "(Z)V");
// The key that the request sent along, success. `finishedTransaction` has the same shape, so one
// handler serves both.
constexpr auto finishedUpdateChildren = host.native("finishedUpdateChildren", "(Ljava/lang/String;Z)V");
constexpr auto finishedTransaction = host.native("finishedTransaction", "(Ljava/lang/String;Z)V");
// The address, the path, success.
constexpr auto gotURL = host.native("gotURL", "(Ljava/lang/String;Ljava/lang/String;Z)V");
constexpr auto gotProgress = host.native("gotProgress", "(Ljava/lang/String;F)V");
// The bytes (as a text), the path, success, the error code, a message.
constexpr auto gotFile = host.native("gotFile", "([BLjava/lang/String;ZILjava/lang/String;)V");
// The observed path, then the object concerned. The five events share this shape so that a single
// function can pass them on.
constexpr auto detectChildAdded = host.native("detectChildAdded", "(Ljava/lang/String;Ljava/lang/Object;)V");
constexpr auto detectChildRemoved = host.native("detectChildRemoved", "(Ljava/lang/String;Ljava/lang/Object;)V");
constexpr auto detectChildChanged = host.native("detectChildChanged", "(Ljava/lang/String;Ljava/lang/Object;)V");
constexpr auto detectChildMoved = host.native("detectChildMoved", "(Ljava/lang/String;Ljava/lang/Object;)V");
constexpr auto detectValueChanged = host.native("detectValueChanged", "(Ljava/lang/String;Ljava/lang/Object;)V");
} // namespace java

using Arguments = NativeMethod::Arguments;

// The answer to a fetch carries only a success flag, neither key nor path, so its completion waits
// under this fixed key.
constexpr const char* fetchKey = "RemoteFetchAndActivateKey";
/// What the host answers a document read with, in place of the value, when the document is there and cannot be used.
constexpr std::string_view unusableDocument = "unusable";

// Runs a completion if there is one. An empty function is skipped, so callers who don't care about
// the result may pass none.
template <class Completion, class... Results>
void complete(const Completion& completion, Results&&... results)
{
    if (completion) {
        completion(std::forward<Results>(results)...);
    }
}

// Draws random numbers until one is free in this map. The key is unique only among the completions
// waiting in the same map, which is enough because each handler looks in one map.
template <class Completion>
std::string unusedKey(const Completions<Completion>& completions)
{
    std::string key;
    do {
        key = std::to_string(randomInt(0, std::numeric_limits<int>::max()));
    } while (completions.has(key));
    logInfo("ランダムなマップコールバック用のキーは%s", key);
    return key;
}

// Stores the completion under the key and calls the host. Without the method it fails as late as an answer would come.
template <class... Results>
void request(const HostMethod& method, ValueVector arguments,
             Completions<std::function<void(bool, Results...)>>& completions, const std::string& key,
             std::function<void(bool, Results...)> done)
{
    // Stored before the call, so that an answer finds its completion however soon it comes.
    completions.put(key, std::move(done));
    if (!method.call(std::move(arguments))) {
        logInfo("メソッド未定義");
        // The completion leaves the map here, when the lambda is built, and not when it runs; the
        // key is free again at once. Besides `false` it gets default values: a URL request, for
        // example, ends with `false` and an empty text.
        Director::getInstance()->runOnMainThread(
            [done = completions.take(key)] { complete(done, false, std::decay_t<Results>{}...); });
    }
}

// For requests that no path tells apart: the key travels to the host as the last argument, and back.
template <class Completion>
void requestWithKey(const HostMethod& method, ValueVector arguments, Completions<Completion>& completions,
                    Completion done)
{
    // The key is drawn from the very map that will hold the completion. It must be the last
    // argument, since the host signatures expect it there.
    const std::string key = unusedKey(completions);
    arguments.emplace_back(key);
    request(method, std::move(arguments), completions, key, std::move(done));
}

// The host answers with its objects; a completion that waits for a value is given them converted.
onFinishedLoadValue converting(onFinishedLoadValue done, Conversion conversion)
{
    // Converts inside the answer's handler, so the completion runs before the handler returns.
    if (conversion == Conversion::OnMainThread) {
        return [done = std::move(done)](bool ok, Value object) {
            complete(done, ok, AndroidHelper::transformToValue(object));
        };
    }
    return [done = std::move(done)](bool ok, Value object) {
        // Shared by the two lambdas below: the background one replaces the host object with the
        // converted value, and the one that follows it moves that value into the completion.
        const auto value = std::make_shared<Value>(std::move(object));
        Director::getInstance()->runInBackground([value] { *value = AndroidHelper::transformToValue(*value); },
                                                 [done, ok, value] { complete(done, ok, std::move(*value)); });
    };
}

// Splits the amounts into two arrays that belong together by position: entry i of the numbers is
// the amount for entry i of the names. The numbers travel as text because the host methods take
// two string arrays. The order of the result, path, names, numbers, is that of the signatures; the
// key is appended later.
ValueVector amountArguments(const std::string& path, const FireBaseBridge::Amounts& amounts)
{
    ValueVector names;
    ValueVector numbers;
    for (const auto& [name, amount] : amounts) {
        names.emplace_back(name);
        numbers.emplace_back(std::to_string(amount));
    }
    return {path, names, numbers};
}

} // namespace

// Only attaches the handlers for the host's answers; the host itself is set up by `setUp` and
// `initRemoteConfig`.
void FireBaseBridge::initialize()
{
    defineAnswers();
    defineDownloadAnswers();
    defineObserverAnswers();
}

void FireBaseBridge::defineAnswers()
{
    // This answer is only logged; no completion waits for it.
    java::gotConnected.define([](Arguments answer) { logInfo("firebaseの接続状態を確認 %d", answer[0].asBool()); });
    java::gotValue.define([this](Arguments answer) {
        // Position 1 holds the key, which is a path for `loadingValue` and a random number for the
        // ordered and document reads. All of them wait in this one map.
        complete(valueCallbackMap_.take(answer[1].asString()), answer[2].asBool(), answer.take(0));
    });
    java::removedValue.define(
        [this](Arguments answer) { complete(removeValueCallbackMap_.take(answer[0].asString()), answer[1].asBool()); });
    java::completeFetchAndActivate.define([this](Arguments answer) {
        logInfo("fetchAndActivate is done");
        complete(fetchCallbackMap_.take(fetchKey), answer[0].asBool());
    });
    // Writes and transactions wait in the same map under keys drawn from it, so it makes no
    // difference which of the two methods reports the end.
    for (const NativeMethod& method : {java::finishedUpdateChildren, java::finishedTransaction}) {
        method.define([this](Arguments answer) {
            complete(finishedCallbackMap_.take(answer[0].asString()), answer[1].asBool());
        });
    }
}

void FireBaseBridge::defineDownloadAnswers()
{
    java::gotURL.define([this](Arguments answer) {
        logInfo("callback::urlを取得 %s %s", answer[0].asString(), answer[1].asString());
        // The path in position 1 finds the completion, which then gets success first and the
        // address second.
        complete(urlCallbackMap_.take(answer[1].asString()), answer[2].asBool(), answer[0].asString());
    });
    java::gotProgress.define([this](Arguments answer) { gotProgress(answer[0].asString(), answer[1].asDouble()); });
    java::gotFile.define([this](Arguments answer) {
        gotFile(answer[0].asString(), answer[1].asString(), answer[2].asBool(), answer[3].asInt(),
                answer[4].asString());
    });
}

void FireBaseBridge::defineObserverAnswers()
{
    // The member pointer picks which listener of the observer hears the event. The observer is
    // only peeked at, not taken, because events go on arriving. The listener is copied before it
    // runs, so it stays alive even if it removes its own observer. Without a listener for the
    // event, the object isn't converted at all.
    const auto tell = [this](onReceivedObserver ObserverCallback::*listener, Arguments answer) {
        if (const onReceivedObserver hear = observerCallbackMap_.peek(answer[0].asString()).*listener) {
            logInfo("バリューオブジェクト変換前です");
            const Value value = AndroidHelper::transformToValue(answer[1]);
            logInfo("バリューオブジェクト変換後です");
            hear(value);
        }
    };
    // `tell` is captured by value, since the local variable is gone by the time an event arrives.
    java::detectChildAdded.define([tell](Arguments answer) { tell(&ObserverCallback::childAdded, answer); });
    java::detectChildRemoved.define([tell](Arguments answer) { tell(&ObserverCallback::childRemoved, answer); });
    java::detectChildMoved.define([tell](Arguments answer) { tell(&ObserverCallback::childMoved, answer); });
    java::detectChildChanged.define([tell](Arguments answer) {
        logInfo("子がチェンジバリューオブジェクト変換前です");
        tell(&ObserverCallback::childChanged, answer);
        logInfo("子がチェンジバリューオブジェクト変換後です");
    });
    java::detectValueChanged.define([tell](Arguments answer) {
        logInfo("detectValueChangeバリューオブジェクト変換前です");
        tell(&ObserverCallback::valueChanged, answer);
    });
}

void FireBaseBridge::setUp()
{
    java::setUpFirebase.call({appSetting(setting::storageBucket)});
}

void FireBaseBridge::initRemoteConfig()
{
    // The flag is true for every build mode except Release.
    java::initRemoteConfig.call({DebugManager::getInstance()->getBuildMode() != BuildMode::Release});
}

void FireBaseBridge::fetchAndActivate(onFIRFinished done)
{
    // All fetches use the one fixed key, so overlapping calls are not told apart.
    request(java::fetchAndActivate, {}, fetchCallbackMap_, fetchKey, std::move(done));
}

Value FireBaseBridge::fetchRemoteConfig(const std::string& key)
{
    // Asks the host directly and returns its answer, without a completion. The host method returns
    // an int, so only whole numbers can be read this way.
    const int value = java::fetchRemoteConfig.ask({key}).asInt();
    logInfo("フェッチ完了%d", value);
    return value;
}

bool FireBaseBridge::getIsConnected()
{
    const bool connected = java::getIsConnected.ask().asBool();
    logInfo("firebaseの接続状況%d", connected);
    return connected;
}

void FireBaseBridge::checkConnectedRTDataBase()
{
    // Takes no completion: the caller learns nothing from this call. `getIsConnected` is the one
    // that returns a state.
    java::checkConnected.call();
}

void FireBaseBridge::loadingValue(const std::string& path, onFinishedLoadValue done)
{
    logInfo("読み込みを開始します。");
    // The host method takes nothing but the path, so the path is the key, and loads of the same
    // path share it.
    request(java::loadingValue, {path}, valueCallbackMap_, path, converting(std::move(done), Conversion::OnMainThread));
}

void FireBaseBridge::setValue(const std::string& path, const Amounts& values, onFIRFinished done)
{
    requestWithKey(java::setAmounts, amountArguments(path, values), finishedCallbackMap_, std::move(done));
}

void FireBaseBridge::setValue(const std::string& path, const Value& value, onFIRFinished done)
{
    // The value is turned into a host object here, before the call, on the caller's thread.
    requestWithKey(java::setObject, {path, AndroidHelper::transformToJObject(value)}, finishedCallbackMap_,
                   std::move(done));
}

void FireBaseBridge::removeValue(const std::string& path, onFIRFinished done)
{
    // Removals have a map of their own, so a load and a removal of the same path can wait side by
    // side without taking each other's completion.
    request(java::removeValue, {path}, removeValueCallbackMap_, path, std::move(done));
}

void FireBaseBridge::onDisconnectRemoveValue(const std::string& path)
{
    java::onDisconnectRemoveValue.call({path});
}

void FireBaseBridge::transactionPost(const std::string& path, const Amounts& amounts, onFIRFinished done)
{
    requestWithKey(java::transactionPost, amountArguments(path, amounts), finishedCallbackMap_, std::move(done));
}

// Turns two lists of names into amounts of 1 and -1. The amounts are assigned, not added up: a
// name listed twice still counts once, and a name in both lists ends at -1 because `down` is
// written last. With up {a, b, a} and down {b}, the result is a: 1 and b: -1.
void FireBaseBridge::transactionPost(const std::string& path, const std::vector<std::string>& up,
                                     const std::vector<std::string>& down, onFIRFinished done)
{
    Amounts amounts;
    for (const std::string& name : up) {
        amounts[name] = 1;
    }
    for (const std::string& name : down) {
        amounts[name] = -1;
    }
    transactionPost(path, amounts, std::move(done));
}

void FireBaseBridge::startObserver(const std::string& path, ObserverCallback observer)
{
    // The listeners are in place before the host starts watching, so that the first events are not
    // lost.
    observerCallbackMap_.put(path, std::move(observer));
    java::startObserver.call({path});
}

void FireBaseBridge::removeAllObserver(const std::string& path)
{
    // If the host lacks the method it can't stop watching, so the listeners are then kept.
    // Otherwise they go first, and an event that still arrives while the host is stopping finds
    // none.
    if (HostMethods::getInstance()->has(java::removeAllObserver.name)) {
        observerCallbackMap_.take(path);
        java::removeAllObserver.call({path});
    }
}

void FireBaseBridge::setValueToFireStore(const std::string& collection, const std::string& document, const Value& value,
                                         onFIRFinished done)
{
    postDocument(collection, document, AndroidHelper::transformToJObject(value), std::move(done));
}

void FireBaseBridge::setValueToFireStore(const std::string& collection, const std::string& document, Value&& value,
                                         onFIRFinished done, Conversion conversion)
{
    // `Done` means the value already is a host object and is passed on as it stands.
    // `OnMainThread` converts it here, before this method returns.
    if (conversion != Conversion::OnWorkerThread) {
        Value object =
            conversion == Conversion::Done ? std::move(value) : AndroidHelper::transformToJObject(std::move(value));
        postDocument(collection, document, std::move(object), std::move(done));
        return;
    }
    // Held by a shared pointer because the background step writes the object and the step after it
    // moves it out. The names are copied into the lambda, since the references may be gone by
    // then.
    const auto object = std::make_shared<Value>(std::move(value));
    Director::getInstance()->runInBackground(
        [object] { *object = AndroidHelper::transformToJObject(std::move(*object)); },
        [this, collection, document, object, done = std::move(done)] {
            // The request is stored and sent only now, after the conversion, so requests made in
            // the meantime reach the host earlier.
            postDocument(collection, document, std::move(*object), done);
        },
        WorkQueue::Lane::Dear);
}

void FireBaseBridge::postDocument(const std::string& collection, const std::string& document, Value object,
                                  onFIRFinished done)
{
    // Built entry by entry: a list made from braces would copy the document once more.
    ValueVector arguments;
    // Three arguments and the key that `requestWithKey` appends, so the vector doesn't have to
    // grow and move the document.
    arguments.reserve(4);
    arguments.emplace_back(collection);
    arguments.emplace_back(document);
    arguments.push_back(std::move(object));
    requestWithKey(java::setValueToFireStore, std::move(arguments), finishedCallbackMap_, std::move(done));
}

void FireBaseBridge::getOrderedValueFromFireStore(const std::string& collection, const std::string& field,
                                                  bool descending, int limit, onFinishedLoadValue done,
                                                  Conversion conversion)
{
    requestWithKey(java::getOrderedValueFromFireStore, {collection, field, descending, limit}, valueCallbackMap_,
                   converting(std::move(done), conversion));
}

void FireBaseBridge::getDocumentWithPath(const std::string& collection, const std::string& document,
                                         onFinishedLoadValue done)
{
    requestWithKey(java::getDocumentWithPath, {collection, document}, valueCallbackMap_,
                   converting(std::move(done), Conversion::OnMainThread));
}

// Tells a document that exists but can't be used from other failures. Both conditions count: a
// successful read whose value happens to be the same text is not matched.
bool FireBaseBridge::isUnusableDocument(bool success, const Value& answer)
{
    return !success && answer.isString() && answer.asString() == unusableDocument;
}

void FireBaseBridge::getURL(const std::string& path, UrlDone done)
{
    logInfo("URLを取得します。");
    request(java::getURL, {path}, urlCallbackMap_, path, std::move(done));
}

void FireBaseBridge::downloadFile(const std::string& path, Progress progress, FileDone done)
{
    // Only the first caller for a path starts the host's download; for later ones the condition
    // ends at `addDownload`, and they neither call the host nor report a failure. They just wait
    // for the running download.
    if (addDownload(path, {std::move(progress), std::move(done)}) && !java::downloadBytes.call({path})) {
        failDownload(path);
    }
}

void FireBaseBridge::downloadFile(const std::string& path, const std::string& localDir, Progress progress,
                                  FileDone done)
{
    logInfo("androidです.ダウンロードを開始します");
    if (addDownload(path, {std::move(progress), std::move(done)}) && !java::downloadToFolder.call({path, localDir})) {
        failDownload(path);
    }
}

// Adds the caller to those waiting for the path, and returns true if it is the only one. Two calls
// in a row for one path give sizes 1 and 2: the first gets true and starts the download, the
// second gets false and joins it. The folder plays no part in the key, so both `downloadFile`
// overloads share the list.
bool FireBaseBridge::addDownload(const std::string& path, Download download)
{
    return dlFileCallbackMap_.edit(path, [&](std::vector<Download>& callers) {
        callers.push_back(std::move(download));
        return callers.size() == 1;
    });
}

// Ends the download through `gotFile`, as a real answer would, so that every caller waiting for
// the path is told and the list is cleared for a new attempt.
void FireBaseBridge::failDownload(const std::string& path)
{
    Director::getInstance()->runOnMainThread(
        [this, path] { gotFile({}, path, false, 0, "Downloads are unavailable."); });
}

void FireBaseBridge::gotProgress(const std::string& path, double fraction)
{
    // Peeks, because more progress and the final answer are still to come for the same callers.
    for (const Download& caller : dlFileCallbackMap_.peek(path)) {
        complete(caller.progress, fraction);
    }
}

void FireBaseBridge::gotFile(const std::string& bytes, const std::string& path, bool success, STRAGE_ERRORCODE code,
                             const std::string& message)
{
    logInfo("Firebase_Test::::ファイルを受け取りました。%s", path);
    // The callers leave the map before their completions run. A completion that downloads the same
    // path again thus counts as the first caller and starts a new download.
    for (const Download& caller : dlFileCallbackMap_.take(path)) {
        complete(caller.done, success, bytes, code, message);
    }
}

void FireBaseBridge::loadingTimestamp(bool refresh)
{
    java::loadingTimestamp.call({refresh});
}

std::int64_t FireBaseBridge::getServerTimestamp()
{
    const Value seconds = java::getServerTimestamp.ask();
    // Anything not above 0 counts as no server time, and the device's own clock is used instead.
    return seconds.asDouble() > 0 ? seconds.asInt64() : wallClock::now();
}

void FireBaseBridge::analyticsWithName(const std::string& name)
{
    java::analyticsWithName.call({name});
}

void FireBaseBridge::analyticsWithParameters(const std::string& name, const std::vector<std::string>& keys,
                                             std::vector<std::string> values)
{
    // The host gets two arrays matched by position, so they are made equally long. With three keys
    // and two values the third value is an empty text; values beyond the last key are dropped. The
    // parameter is a copy, so the caller's list stays as it was.
    values.resize(keys.size());
    java::analyticsWithParameters.call({name, textArray(keys), textArray(values)});
}

void FireBaseBridge::setUserID(const std::string& id)
{
    java::setUserID.call({id});
}

void FireBaseBridge::setUserProperty(const std::string& name, const std::string& value)
{
    java::setUserProperty.call({name, value});
}

void FireBaseBridge::androidTestTojObject()
{
    java::testObjectToValue.call();
}

} // namespace obrin
