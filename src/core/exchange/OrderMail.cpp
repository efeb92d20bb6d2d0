/*
 * Copies a read order mail into the data edit dialog's fields, touching the postal code only when
 * the mail carried one.
 */
#include "exchange/OrderMail.h"

#include "waybill/DataEditFields.h"

void OrderMail::fillFields(DataEditFields &fields) const
{
    fields.goods[0] = goods;
    for (int i = 0; i < 3; ++i)
        fields.tel[i] = tel[i];
    fields.namae = name;
    if (zipCode) {
        fields.yubin1 = zipCode->first;
        fields.yubin2 = zipCode->second;
    }
    fields.address1 = address;
}
