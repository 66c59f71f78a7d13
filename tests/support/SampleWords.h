/*
 * Constant word tables that supply the names, places and texts of the sample records. They are
 * plain data: `CSampleData::Pick` can take any of these arrays and turn a random number into an
 * index by remainder, so the order, the number and the repeats of the entries decide what a seed
 * yields. Changing, adding or moving an entry can therefore give other records for the same seed,
 * and `SampleGeneration` has to be raised with it.
 */
#pragma once

// The vocabulary of the sample data.

namespace zeb::sample {

// With sixty entries, a random number of 125 picks index 125 % 60 = 5, "Ben"; one more name would
// make it 125 % 61 = 3, "Amir". `QString` reads a plain `const char*` as UTF-8, while a Latin-1
// conversion would garble names such as "Chloé".
inline constexpr const char* FirstNames[]{
    "Ann",    "Aaron",    "Alice", "Amir",   "Beatriz", "Ben",    "Brenda",  "Carlos", "Carol",  "Chloé",
    "Daniel", "Deepa",    "Diane", "Edward", "Elena",   "Emily",  "Farah",   "Frank",  "George", "Grace",
    "Hannah", "Henry",    "Imran", "Irene",  "Jack",    "Janet",  "José",    "Julia",  "Karen",  "Kenji",
    "Laura",  "Liam",     "Linda", "Marcus", "Maria",   "Mei",    "Michael", "Nadia",  "Noah",   "Olivia",
    "Omar",   "Patricia", "Paul",  "Priya",  "Quentin", "Rachel", "Renée",   "Robert", "Samuel", "Sarah",
    "Sofia",  "Thomas",   "Tina",  "Ursula", "Victor",  "Wendy",  "William", "Xavier", "Yvonne", "Zoë"};

// Seventy entries make 60 * 70 = 4,200 pairs with the first names, fewer than the 10,000 contacts
// of `LargeSet`, so a first and last name alone cannot be a unique key there. "Van Dyke" holds a
// space, so a full name cannot be split at its spaces.
inline constexpr const char* LastNames[]{
    "Abbott",   "Adams",      "Alvarez",    "Anderson", "Baker",    "Bennett",   "Bergström", "Brooks",
    "Campbell", "Carter",     "Chen",       "Cohen",    "Davis",    "Delgado",   "Dubois",    "Edwards",
    "Evans",    "Fischer",    "Fitzgerald", "Foster",   "García",   "Goldberg",  "Gupta",     "Hansen",
    "Harris",   "Hughes",     "Ibrahim",    "Ingram",   "Jackson",  "Jensen",    "Johnson",   "Kaplan",
    "Kim",      "Kowalski",   "Larsen",     "Lee",      "Lopez",    "MacDonald", "Martin",    "Morgan",
    "Müller",   "Nakamura",   "Nelson",     "Nguyen",   "O'Brien",  "Okafor",    "Olsen",     "Parker",
    "Patel",    "Peterson",   "Quinn",      "Ramirez",  "Reynolds", "Rossi",     "Schmidt",   "Singh",
    "Smith",    "Sullivan",   "Taylor",     "Thompson", "Turner",   "Underwood", "Valdez",    "Van Dyke",
    "Walker",   "Washington", "Wong",       "Xu",       "Young",    "Zimmerman"};

// With the twenty trades, these 28 names make 560 different pairs. The ampersand in "Oak & Elm" is
// a shortcut mark to Qt's menus and buttons unless it is doubled.
inline constexpr const char* CompanyNames[]{
    "Alder Creek",  "Anchor",     "Blue Heron",   "Brightwater", "Cedar Hill", "Copperfield", "Driftwood",
    "Eastgate",     "Fairview",   "Granite Peak", "Harbor",      "Ironbridge", "Juniper",     "Keystone",
    "Lakeside",     "Maple Leaf", "Northfield",   "Oak & Elm",   "Pinecrest",  "Quarry Road", "Riverbend",
    "Silver Birch", "Tidewater",  "Union Square", "Valley",      "Westbrook",  "Yellow Door", "Zephyr"};

inline constexpr const char* Trades[]{
    "Accounting",    "Architects", "Bakery",    "Builders",    "Consulting",  "Dental",           "Electric",
    "Engineering",   "Freight",    "Insurance", "Landscaping", "Law Offices", "Medical Group",    "Motors",
    "Office Supply", "Plumbing",   "Printing",  "Realty",      "Travel",      "Veterinary Clinic"};

inline constexpr const char* Positions[]{
    "Owner", "President",  "Office Manager",  "Sales Director", "Account Executive",
    "Buyer", "Controller", "Project Manager", "Partner",        "Customer Service"};

// "Client" stands twice among six entries, so an even pick gives it one time in three, and the
// others one time in six each.
inline constexpr const char* BusinessCategories[]{"Client",   "Client",    "Supplier",
                                                  "Prospect", "Colleague", "Services"};
// "Friend" fills two of the five places: 40 percent of even picks.
inline constexpr const char* PrivateCategories[]{"Family", "Friend", "Friend", "Neighbor", ""};

inline constexpr const char* Streets[]{"Main Street",         "Oak Avenue",     "Maple Drive",
                                       "Lakeshore Boulevard", "Park Lane",      "Hillcrest Road",
                                       "Market Street",       "Chestnut Court", "River Road",
                                       "Sunset Way",          "Mill Street",    "Highland Avenue"};

// Keeps together the parts of an address that must agree, so pick a whole row, not single fields.
// The `zip` is text because a number would lose the leading zero of "02110" and could not hold
// "M5H 2N2".
struct Town {
    const char* city;
    const char* state;
    const char* zip;
    const char* country;
    const char* areaCode;
};

inline constexpr Town Towns[]{
    {"Seattle", "WA", "98101", "USA", "206"},       {"Portland", "OR", "97205", "USA", "503"},
    {"San Francisco", "CA", "94107", "USA", "415"}, {"Denver", "CO", "80202", "USA", "303"},
    {"Austin", "TX", "78701", "USA", "512"},        {"Chicago", "IL", "60606", "USA", "312"},
    {"Atlanta", "GA", "30303", "USA", "404"},       {"Boston", "MA", "02110", "USA", "617"},
    {"New York", "NY", "10016", "USA", "212"},      {"Toronto", "ON", "M5H 2N2", "Canada", "416"},
    {"Montréal", "QC", "H3B 1A7", "Canada", "514"}};

inline constexpr const char* Notes[]{"Prefers to be called before noon.",
                                     "Met at the spring trade fair; interested in a yearly contract.",
                                     "Away every August.",
                                     "Send the new price list when it is ready.",
                                     "Referred by the chamber of commerce.",
                                     "Invoices go to the accounts office, not to the front desk.",
                                     "Parking is behind the building.",
                                     "Ask about the family: the twins started school this year."};

inline constexpr const char* CallNotes[]{
    "Asked for a quote on 200 units.",     "Confirmed Thursday's delivery.",
    "Left a message with the front desk.", "Wants the invoice sent again.",
    "Moved the meeting to next week.",     "Happy with the repair.",
    "Will call back after lunch."};

// Twelve entries here and eleven in `Tasks`: both convert to the span that `CSampleData::Plan`
// takes, which carries the length along.
inline constexpr const char* Meetings[]{
    "Contract review",       "Lunch",          "Site visit",         "Budget meeting",
    "Product demonstration", "Dentist",        "Quarterly planning", "Interview",
    "Conference call",       "Sign the lease", "Staff meeting",      "Car service"};

inline constexpr const char* Tasks[]{
    "Send the revised quote",  "Return the call",        "Pay the invoice",        "Book the flights",
    "Order printer paper",     "Prepare the slides",     "Renew the insurance",    "Mail the contract",
    "Check the delivery date", "Buy a birthday present", "File the expense report"};

} // namespace zeb::sample
