#pragma once

#include "Engine/Json/Codec.h"

#include <map>

namespace Telvo::Ui::Utils {

/// A map that is authored as two lists. A key that comes again wins, and the surplus of the longer list is ignored.
template <class TKey, class TValue>
class ListBackedDictionary : public std::map<TKey, TValue> {
public:
    static void DeclareFields(Engine::Fields<ListBackedDictionary>& fields) {
        fields.Add("keyData", &ListBackedDictionary::keyData).Add("valueData", &ListBackedDictionary::valueData);
    }

    void OnBeforeSave() const {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    void OnAfterLoad() {
        this->clear();
        for (std::size_t i = 0; i < keyData.size() && i < valueData.size(); ++i) {
            this->insert_or_assign(keyData[i], valueData[i]);
        }
    }

private:
    mutable std::vector<TKey> keyData;
    mutable std::vector<TValue> valueData;
};

} // namespace Telvo::Ui::Utils
