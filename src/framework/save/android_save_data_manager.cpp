/*
 * Stores blobs in a key-value store as Base64 text and reads them back as the bytes that were
 * handed in. The saves all funnel into one routine, which first finishes any outstanding backup,
 * then sets its values and flushes once; the result of that flush is the result of the save. The
 * list of keys awaiting backup ties backups and saves together: while it cannot be emptied, no
 * save touches the store.
 */
#include "framework/save/android_save_data_manager.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "framework/log/debug_log_wrapper.h"
#include "framework/log/on_screen_log.h"
#include "framework/save/save_data_information_utility.h"

namespace QX_Framework {
namespace {

bool IsOfThisStore(const SaveDataInfomation& record) {
    return dynamic_cast<const AndroidSaveDataInfomation*>(&record) != nullptr;
}

// Turns away a record of another kind before looking at its bytes. An empty encrypted form, which
// is what a record holds until that form is built, is refused so that it cannot replace a good
// save.
bool CheckStorable(const SaveDataInfomation& record) {
    if (!IsOfThisStore(record)) {
        OnScreenLog::AddLog("SaveError SaveDataInfomation is null");
        return false;
    }
    if (record.GetByteData().empty()) {
        OnScreenLog::AddLog("SaveError SaveDataInfomation bytedata is null");
        return false;
    }
    return true;
}

}  // namespace

// Tests beforehand what ConfigSave would refuse, so an unsuitable record is passed over without a
// line in the on-screen log.
void AndroidhSaveDataManager::CreateConfigSaveData(const SaveDataInfomation& congfigData) {
    if (IsOfThisStore(congfigData) && !congfigData.GetByteData().empty()) ConfigSave(congfigData);
}

bool AndroidhSaveDataManager::ConfigSave(const SaveDataInfomation& congfigData) {
    return CheckStorable(congfigData) && Save(congfigData.GetByteData(), ConfigFileName);
}

// Hands both blobs to one Write, so they are checked together and share a single flush.
bool AndroidhSaveDataManager::StateAndConfigSave(std::string_view fileName, ByteView infomation,
                                                 const SaveDataInfomation& congfigData) {
    return CheckStorable(congfigData) && Write({{fileName, infomation}, {ConfigFileName, congfigData.GetByteData()}});
}

// Looks at every blob before setting the first, so one empty blob leaves the other unwritten as
// well.
bool AndroidhSaveDataManager::Write(std::initializer_list<Blob> blobs) {
    if (std::ranges::any_of(blobs, [](const Blob& blob) { return blob.bytes.empty(); })) {
        DebugLogWapper::Log("SaveError SaveData Byte is null");
        return false;
    }
    // Has to come before the first Set: a value about to be replaced may be one that still waits
    // to be copied, and a later copy would take the new value instead.
    if (!FinishBackUp()) return false;
    for (const Blob& blob : blobs) _Store.Set(blob.key, SaveDataInfomationUtility::ConvertToStringFromByte(blob.bytes));
    return Flush();
}

bool AndroidhSaveDataManager::Flush() {
    if (_Store.Flush()) return true;
    engine::LogError("SaveError SaveData did not reach storage");
    return false;
}

std::optional<Bytes> AndroidhSaveDataManager::Load(std::string_view filePath) const {
    const std::optional<std::string> text = _Store.Get(filePath);
    if (!text) {
        OnScreenLog::AddLog("LoadError SaveData is null");
        return std::nullopt;
    }
    Bytes blob = SaveDataInfomationUtility::ConvertToByteFromString(*text);
    if (blob.empty()) {
        OnScreenLog::AddLog("LoadError SaveData stringdata is null " + *text);
        return std::nullopt;
    }
    return blob;
}

// Asks for the key first, so that one never stored, as on a first run, gives no value without the
// error line that Load would log.
std::optional<Bytes> AndroidhSaveDataManager::LoadIfPresent(std::string_view key) const {
    return IsHaveSaveData(key) ? Load(key) : std::nullopt;
}

// Adds to the keys left over from an earlier failure and tries them all together.
bool AndroidhSaveDataManager::BackUp(std::span<const std::string> filePaths) {
    _AwaitingBackup.insert(_AwaitingBackup.end(), filePaths.begin(), filePaths.end());
    return FinishBackUp();
}

bool AndroidhSaveDataManager::FinishBackUp() {
    if (_AwaitingBackup.empty()) return true;
    for (const std::string& key : _AwaitingBackup) CopyToBackup(key);
    if (!Flush()) return false;
    // Reached only after a successful flush. Until then the whole list is kept and gone through
    // again, which does no harm because a key whose copy already matches is skipped.
    _AwaitingBackup.clear();
    return true;
}

// Moves the chain of copies along from its far end. If a key holds v2 and its copy v1, the inner
// call first puts v1 under the key with two suffixes, then v2 replaces v1 under the key with one.
// The recursion ends at the first key with no value.
void AndroidhSaveDataManager::CopyToBackup(const std::string& key) {
    const std::string backupKey = std::string(key).append(BackupSuffix);
    std::optional<std::string> value = _Store.Get(key);
    // The comparison keeps repeated backups of unchanged data from lengthening the chain and
    // pushing the same value down it.
    if (!value || value == _Store.Get(backupKey)) return;
    // Going back to the right cipher pair is a second unreadable start, which must not bury the copy of the first.
    CopyToBackup(backupKey);
    _Store.Set(backupKey, std::move(*value));
}

}  // namespace QX_Framework
